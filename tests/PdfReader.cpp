/*
 * Copies what a PDF holds into plain values through Poppler, so the results outlive the document,
 * which is closed when read() returns. readFile() only loads the bytes and hands them to read();
 * renderPage() opens the data anew and shares nothing with an earlier read.
 */
#include "PdfReader.h"

#include <QFile>

#include <poppler-qt6.h>

QStringList PdfReader::Page::wordsNear(double x, double y, double tolerance) const
{
    QStringList out;
    for (const Word &w : words) {
        const QPointF c = w.box.center();
        // The tolerance applies to each axis separately, so the centre may lie anywhere in a
        // square around the point, edges included.
        if (qAbs(c.x() - x) <= tolerance && qAbs(c.y() - y) <= tolerance)
            out.append(w.text);
    }
    return out;
}

PdfReader PdfReader::read(const QByteArray &data)
{
    PdfReader r;
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::loadFromData(data);
    if (!doc || doc->isLocked())
        return r;
    r.ok = true;
    r.author = doc->info(QStringLiteral("Author"));
    r.creator = doc->info(QStringLiteral("Creator"));
    r.title = doc->info(QStringLiteral("Title"));
    r.subject = doc->info(QStringLiteral("Subject"));
    r.keywords = doc->info(QStringLiteral("Keywords"));
    // Starts true and is lowered by the first font not embedded, so a document without fonts
    // counts as fully embedded.
    r.allFontsEmbedded = true;
    for (const Poppler::FontInfo &f : doc->fonts()) {
        r.fontNames.append(f.name());
        r.allFontsEmbedded = r.allFontsEmbedded && f.isEmbedded();
    }
    for (int i = 0; i < doc->numPages(); ++i) {
        std::unique_ptr<Poppler::Page> page = doc->page(i);
        Page p;
        p.size = page->pageSizeF();
        QStringList texts;
        for (const auto &box : page->textList()) {
            p.words.append(Word{box->text(), box->boundingBox()});
            texts.append(box->text());
        }
        p.text = texts.join(u' ');
        r.pages.append(p);
    }
    return r;
}

QImage PdfReader::renderPage(const QByteArray &data, int page, double dpi)
{
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::loadFromData(data);
    if (!doc || page < 0 || page >= doc->numPages())
        return QImage();
    // With both kinds of smoothing off, the edges of shapes and letters get no blended shades.
    doc->setRenderHint(Poppler::Document::Antialiasing, false);
    doc->setRenderHint(Poppler::Document::TextAntialiasing, false);
    return doc->page(page)->renderToImage(dpi, dpi);
}

PdfReader PdfReader::readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return PdfReader{};
    return read(f.readAll());
}
