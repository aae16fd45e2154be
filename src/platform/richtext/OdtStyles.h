#pragma once

#include "platform/richtext/Builder.h"
#include "platform/richtext/Numbering.h"
#include "platform/richtext/Reading.h"
#include "platform/richtext/XmlNode.h"

#include <QHash>

namespace parvalo::RichText {

/// The styles that one XML file of an OpenDocument text can name. The nodes must outlive it.
class OdtStyles {
public:
    struct Resolved {
        ParagraphStyle style;
        RunFormat format;
        QString listStyle;
    };

    /// Charges the work of applying properties to the builder: every span can name a long chain of styles.
    OdtStyles(const XmlNode& stylesFile, const XmlNode& ownFile, Builder& builder);

    Resolved paragraph(const QString& name);
    RunFormat span(const QString& name, RunFormat format) const;
    /// 0 when it isn't known.
    double columnWidth(const QString& name) const;
    ListDefinition list(const QString& name) const { return m_lists.value(name); }
    /// How headings are numbered, if the file says.
    const std::optional<ListDefinition>& outline() const { return m_outline; }

private:
    void collect(const XmlNode& styles);
    QList<const XmlNode*> chain(const QString& family, const QString& name) const;
    void apply(const XmlNode& textProperties, RunFormat& format) const;

    Builder& m_builder;
    QHash<std::pair<QString, QString>, const XmlNode*> m_styles; ///< By family and name; a default has no name.
    QHash<QString, QString> m_fonts;
    QHash<QString, Resolved> m_resolved;
    QHash<QString, ListDefinition> m_lists;
    std::optional<ListDefinition> m_outline;
};

} // namespace parvalo::RichText
