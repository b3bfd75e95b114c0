#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

// Reads a written PDF back with poppler, independently of how it was made.
struct PdfReader
{
    struct Word
    {
        QString text;
        QRectF box; // points, origin at the page's top-left
    };
    struct Page
    {
        QSizeF size;
        QList<Word> words;
        QString text; // the page's text, words joined by blanks
        // Words whose box centre lies within `tolerance` of (x, y).
        QStringList wordsNear(double x, double y, double tolerance = 1.0) const;
        bool contains(const QString &phrase) const { return text.contains(phrase); }
    };

    bool ok = false;
    QList<Page> pages;
    QString author;
    QString creator;
    QString title;
    QString subject;
    QString keywords;
    QStringList fontNames;
    bool allFontsEmbedded = false;

    static PdfReader read(const QByteArray &data);
    // The page (0-based) drawn to an image at the given resolution; null on failure.
    static QImage renderPage(const QByteArray &data, int page, double dpi);
    static PdfReader readFile(const QString &path);
};
