#pragma once

#include <QList>
#include <QMap>
#include <QStringList>

namespace parvalo {

struct TestPage {
    QByteArray content;
    /// More entries of the page's dictionary. Without them it is 400 × 300 points.
    QByteArray entries;
};

/// Content that writes Latin-1 text in Helvetica. Byte 1 is the ligature "ﬁ", 2 to 5 are the first Hebrew letters,
/// 6 is the Arabic ligature lam-alef and 7 is seen.
QByteArray pdfText(const QByteArray& text, double x = 40, double y = 200, double size = 20);
QByteArray pdfStream(const QByteArray& entries, const QByteArray& data);

/// A PDF written by hand. Object 3 is the font /F, page i is object 100 + 2 × i, and 10 to 99 are free for `objects`.
/// Object 10 serves as the document's information.
QByteArray testPdf(const QList<TestPage>& pages, const QByteArray& catalogue = {}, QMap<int, QByteArray> objects = {});
/// A page for each text.
QByteArray pdfSaying(const QByteArrayList& texts);

/// Expects that qpdf finds no fault in the file.
void expectSoundPdf(const QString& path, const QString& password = {});
/// What pdftotext reads on each page, with its white space simplified.
QStringList pdfPageTexts(const QString& path, const QString& password = {});
/// The file with all its streams decoded.
QByteArray expandedPdf(const QString& path);

} // namespace parvalo
