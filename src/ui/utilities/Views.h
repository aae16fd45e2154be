#pragma once

class QString;
class QWidget;

/// Each makes one utility's view, in its first state. The hosts reach them through UtilityBody.
namespace parvalo::UtilityViews {

QWidget* password();
QWidget* passphrase();
QWidget* uuid();
QWidget* regex(const QString& sample);
QWidget* dns(const QString& host);
QWidget* colour(const QString& input);
QWidget* units(const QString& input);
QWidget* timestamp();
QWidget* bases();
QWidget* jwt();
QWidget* json();
QWidget* qr();
QWidget* hash();
QWidget* diff();
QWidget* base64();
QWidget* unicode();
QWidget* lorem();
QWidget* cleanLinks();

} // namespace parvalo::UtilityViews
