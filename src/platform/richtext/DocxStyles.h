#pragma once

#include "platform/richtext/Builder.h"
#include "platform/richtext/Numbering.h"
#include "platform/richtext/Reading.h"
#include "platform/richtext/XmlNode.h"

#include <QHash>

namespace parvalo::RichText {

/// The styles and lists of a .docx file. The nodes must outlive it.
class DocxStyles {
public:
    /// A paragraph's style, the format that its runs start from, and its place in a list.
    struct Resolved {
        ParagraphStyle style;
        RunFormat format;
        int list = 0;
        int level = 0;
    };

    /// Charges the work of applying properties to the builder: every run can name a long chain of styles.
    DocxStyles(const XmlNode& styles, const XmlNode& numbering, const XmlNode& theme, Builder& builder);

    Resolved paragraph(const XmlNode& properties);
    RunFormat run(const XmlNode& properties, RunFormat format) const;
    ListCatalogue& lists() { return m_lists; }

private:
    QList<const XmlNode*> chain(const QString& id) const;
    void apply(const XmlNode& runProperties, RunFormat& format) const;
    void readLists(const XmlNode& numbering);

    Builder& m_builder;
    QString m_headingFont;
    QString m_bodyFont;
    QString m_defaultStyle;
    Resolved m_defaults;
    QHash<QString, const XmlNode*> m_styles;
    QHash<QString, Resolved> m_resolved;
    ListCatalogue m_lists;
};

} // namespace parvalo::RichText
