/*
 * Parses XML with libxml2 and writes it back freshly indented, or throws a Problem. pretty() first
 * refuses overcrowded tags, then parses with a one-use Reader, strips the old indentation and
 * writes the tree. libxml2 pulls the text through feed() and calls back into static functions that
 * share m_problem; once that is set, or the work is cancelled, feed() reports the end of the text.
 */
#include "platform/xml/Xml.h"

#include "platform/base/Cancellation.h"
#include "platform/base/Problem.h"

#include <libxml/parser.h>
#include <libxml/SAX2.h>
#include <libxml/xmlsave.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace parvalo::Xml {
namespace {

// removeIndentation() calls itself for each level, so this also bounds how deep the stack grows.
constexpr int maximumDepth = 512;
/// The parser compares every attribute of a tag with every other, and can't be interrupted meanwhile.
constexpr int maximumAttributes = 1000;

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

Problem invalid(const QString& reason, int line)
{
    return Problem(u"This isn’t valid XML. %1 (line %2)."_s.arg(reason, QString::number(line)));
}

// Counts opening quotes up to the first > outside quotes, one for each attribute value: a x="1>2"
// y='3'> gives 2.
int attributeCount(QStringView tag)
{
    int count = 0;
    QChar quote;
    for (qsizetype index = 0; index < tag.size(); ++index) {
        const QChar unit = tag[index];
        if (!quote.isNull()) {
            quote = unit == quote ? QChar() : quote;
        } else if (unit == u'"' || unit == u'\'') {
            quote = unit;
            ++count;
        } else if (unit == u'>') {
            break;
        }
    }
    return count;
}

// Must run before the parse. Without any < the index is -1, so the whole text is taken as one
// piece. Skipping empty pieces keeps front() valid.
void refuseCrowdedTags(QStringView text)
{
    for (const QStringView tag : text.sliced(text.indexOf(u'<') + 1).tokenize(u'<', Qt::SkipEmptyParts)) {
        const bool isElement = tag.front() != u'!' && tag.front() != u'?';
        if (isElement && attributeCount(tag) > maximumAttributes)
            throw Problem(u"This XML has an element with more than 1,000 attributes."_s);
    }
}

/// Reads one document, keeping the first error, which is the one that explains the others.
class Reader {
public:
    Reader()
        : m_parser(xmlNewParserCtxt(), xmlFreeParserCtxt)
    {
        if (!m_parser)
            throw std::bad_alloc();
        // The callbacks get only the parser, and of() finds the Reader through this pointer, so a
        // Reader must stay where it was built.
        m_parser->_private = this;
        m_parser->sax->serror = noteError;
        m_parser->sax->startElementNs = startElement;
        m_parser->sax->internalSubset = startDocumentType;
    }

    Document read(const QByteArray& utf8)
    {
        // Without a document type there are no entities to expand, so the parser's own size limits can go.
        constexpr int options = XML_PARSE_NONET | XML_PARSE_HUGE | XML_PARSE_IGNORE_ENC | XML_PARSE_COMPACT;
        m_unread = utf8;
        Document document(xmlCtxtReadIO(m_parser.get(), feed, nullptr, this, nullptr, "UTF-8", options), xmlFreeDoc);
        // Cancelling makes feed() end the text early, which the parser may note as an error, so
        // this check comes before m_problem.
        checkCancellation();
        if (m_problem)
            throw *m_problem;
        if (!document)
            throw invalid(u"Document is empty"_s, 1);
        return document;
    }

private:
    static Reader& of(void* parser) { return *static_cast<Reader*>(static_cast<xmlParserCtxt*>(parser)->_private); }

    void stop(Problem problem)
    {
        m_problem = m_problem.value_or(std::move(problem));
        xmlStopParser(m_parser.get());
    }

    /// The parser reads on after an error, with none of our limits, so the text ends for it there.
    static int feed(void* self, char* buffer, int size)
    {
        Reader& reader = *static_cast<Reader*>(self);
        if (reader.m_problem || isCancelled())
            return 0;
        const qsizetype count = std::min<qsizetype>(size, reader.m_unread.size());
        std::copy_n(reader.m_unread.data(), count, buffer);
        reader.m_unread = reader.m_unread.sliced(count);
        return int(count);
    }

    static void noteError(void* parser, xmlError* error)
    {
        // Warnings and recoverable errors don't stop the parse.
        if (error->level == XML_ERR_FATAL && !of(parser).m_problem)
            of(parser).m_problem = invalid(QString::fromUtf8(error->message).simplified(), error->line);
    }

    static void startDocumentType(void* parser, const xmlChar*, const xmlChar*, const xmlChar*)
    {
        // Called before the declarations inside the document type are read, so none of its
        // entities gets defined.
        of(parser).stop(Problem(u"XML document types and external entities are unsupported."_s));
    }

    static void startElement(void* parser, const xmlChar* name, const xmlChar* prefix, const xmlChar* uri,
                             int namespaceCount, const xmlChar** namespaces, int attributeCount, int defaultedCount,
                             const xmlChar** attributes)
    {
        Reader& reader = of(parser);
        // nodeNr counts the open elements around this one: the root sees 0, the 512th level sees
        // 511, and the 513th is refused.
        if (reader.m_parser->nodeNr >= maximumDepth)
            return reader.stop(Problem(u"This XML has too many nested elements."_s));
        xmlSAX2StartElementNs(parser, name, prefix, uri, namespaceCount, namespaces, attributeCount, defaultedCount,
                              attributes);
    }

    std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> m_parser;
    QByteArrayView m_unread;
    std::optional<Problem> m_problem;
};

// False for an element that is empty or holds only blank text, so a lone space in it survives. A
// CDATA section counts as text even when blank.
bool holdsOnlyMarkup(const xmlNode* element)
{
    bool hasMarkup = false;
    for (const xmlNode* child = element->children; child; child = child->next) {
        if (child->type == XML_CDATA_SECTION_NODE || (child->type == XML_TEXT_NODE && !xmlIsBlankNode(child)))
            return false;
        hasMarkup |= child->type != XML_TEXT_NODE;
    }
    return hasMarkup;
}

/// The writer indents only elements without text in them, so the old indentation has to go first.
void removeIndentation(xmlNode* element)
{
    if (!holdsOnlyMarkup(element))
        return;
    // The empty text node makes the writer take the element for one with text, and so leave all
    // inside it unindented.
    if (xmlHasNsProp(element, BAD_CAST "space", XML_XML_NAMESPACE) && xmlNodeGetSpacePreserve(element) == 1) {
        xmlAddChild(element, xmlNewText(BAD_CAST ""));
        return;
    }
    // The loop steps on before the child is freed. Text nodes met here are blank, as
    // holdsOnlyMarkup() has checked.
    for (xmlNode* next = element->children; next;) {
        xmlNode* child = std::exchange(next, next->next);
        if (child->type == XML_ELEMENT_NODE) {
            removeIndentation(child);
        } else if (child->type == XML_TEXT_NODE) {
            xmlUnlinkNode(child);
            xmlFreeNode(child);
        }
    }
}

QByteArray indented(xmlDoc* document, bool withDeclaration)
{
    QByteArray bytes;
    const auto append = [](void* out, const char* piece, int size) {
        static_cast<QByteArray*>(out)->append(piece, size);
        return size;
    };
    const int options = XML_SAVE_FORMAT | XML_SAVE_AS_XML | (withDeclaration ? 0 : XML_SAVE_NO_DECL);
    xmlSaveCtxt* writer = xmlSaveToIO(append, nullptr, &bytes, "UTF-8", options);
    const bool saved = writer && xmlSaveDoc(writer, document) >= 0;
    // xmlSaveClose() flushes the last bytes and frees the writer, so it stands first and runs even
    // after a failed save.
    if (xmlSaveClose(writer) < 0 || !saved)
        throw Problem(u"This XML couldn’t be written."_s);
    return bytes;
}

} // namespace

QString pretty(const QString& text)
{
    static std::once_flag started;
    std::call_once(started, xmlInitParser);

    refuseCrowdedTags(text);
    const Document document = Reader().read(text.toUtf8());
    removeIndentation(xmlDocGetRootElement(document.get()));
    // libxml2 sets standalone to -1 when the text has no XML declaration, so one is written only
    // where one was given.
    constexpr int noDeclaration = -1;
    return QString::fromUtf8(indented(document.get(), document->standalone != noDeclaration).trimmed());
}

} // namespace parvalo::Xml
