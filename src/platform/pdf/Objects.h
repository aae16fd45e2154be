#pragma once

#include <QRectF>
#include <QString>

#include <qpdf/QPDF.hh>

#include <optional>

// Reading and making the objects of a PDF file. A file may hold anything anywhere, so whatever has the wrong type reads
// as missing.
namespace parvalo::Pdf {

using Object = QPDFObjectHandle;
using Objects = std::vector<Object>;

/// One that prints no warnings, with nothing read into it yet.
std::shared_ptr<QPDF> quietFile();

/// Of a dictionary or a stream.
Object entry(Object object, const std::string& key);
/// Of a form field, or else of the nearest field above it that has the key.
Object inherited(Object field, const std::string& key);
/// The field and those above it, nearest first.
Objects lineage(Object field);
Objects items(Object array);
std::map<std::string, Object> entries(Object dictionary);

QString textOf(Object string);
/// With its slash.
std::string nameOf(Object name);
double numberOf(Object number, double fallback = 0);
qint64 integerOf(Object number);
std::vector<double> numbersOf(Object array);
std::optional<QRectF> rectOf(Object array);

Object parsed(const QByteArray& syntax);
Object newText(const QString& text);
Object newRect(const QRectF& rect);
/// A form XObject: a drawing that pages and annotations can show.
Object newDrawing(QPDF& file, const QRectF& box, const QByteArray& content, Object resources);
/// Resources that name one drawing or picture /Inner.
Object resourcesWithInner(Object inner);
/// Gives an annotation its normal appearance.
void setAppearance(Object annotation, Object appearance);
/// A stream's bytes, decoded.
QByteArray dataOf(Object stream);
/// A page's content streams, decoded and joined.
QByteArray contentOf(Object page);

} // namespace parvalo::Pdf
