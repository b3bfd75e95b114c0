#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <iterator>

// The words a puzzle is made from, read one at a time: a QStringList, or a
// list that makes its i-th word on demand (a big theme keeps its words
// packed and the generator reads only as far as it needs). Copies are cheap.
class WordSequence
{
public:
    // Implicit, so a QStringList can be passed wherever words are asked for.
    WordSequence(const QStringList &words) : m_list(words), m_size(words.size()) {}
    WordSequence(std::initializer_list<QString> words) : WordSequence(QStringList(words)) {}
    // `wordAt` is called with 0 <= i < size.
    WordSequence(qsizetype size, std::function<QString(qsizetype)> wordAt)
        : m_size(size), m_wordAt(std::move(wordAt))
    {
    }

    qsizetype size() const { return m_size; }
    // Precondition: 0 <= i < size().
    QString at(qsizetype i) const { return m_wordAt ? m_wordAt(i) : m_list.at(i); }

    // Walks the words in order; each step makes the word it stands on.
    class const_iterator
    {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = QString;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = QString;

        const_iterator(const WordSequence *words, qsizetype i) : m_words(words), m_i(i) {}
        QString operator*() const { return m_words->at(m_i); }
        const_iterator &operator++()
        {
            ++m_i;
            return *this;
        }
        bool operator==(const const_iterator &o) const { return m_i == o.m_i; }
        bool operator!=(const const_iterator &o) const { return m_i != o.m_i; }

    private:
        const WordSequence *m_words;
        qsizetype m_i;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_size}; }

private:
    QStringList m_list;
    qsizetype m_size = 0;
    std::function<QString(qsizetype)> m_wordAt;
};
