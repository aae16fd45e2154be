#pragma once

#include "processors/developer/NamedValue.h"
#include "ui/kit/Layout.h"

namespace parvalo {

class CopyButton;
class ResultText;

/// A name, a value and a button that copies it.
class ValueRow : public QWidget {
public:
    ValueRow(const QString& name, int nameWidth);
    void setValue(const QString& value, Ink ink);

private:
    ResultText* m_value;
    CopyButton* m_copy;
};

/// A column of them, with the values lined up.
class ValueRows : public KeyedRows {
public:
    explicit ValueRows(int nameWidth = 130);
    /// A value that equals `highlighted` is shown in green.
    void setRows(const NamedValues& rows, const QString& highlighted = {});

private:
    int m_nameWidth;
};

} // namespace parvalo
