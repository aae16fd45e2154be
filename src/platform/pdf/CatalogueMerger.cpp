/*
 * Joins the form and layer settings of several sources in the catalogue of one new file. add
 * expects the source's pages to have been copied already, because it works from the copied
 * annotations and asks the copier which layers came along. When only part of a source was copied,
 * its layer settings are cut down before they are merged. The field names in use carry over from
 * one source to the next, so the first source to bring a name keeps it.
 */
#include "platform/pdf/CatalogueMerger.h"

#include "platform/base/Literals.h"
#include "platform/pdf/Copier.h"
#include "platform/pdf/Fields.h"

namespace parvalo::Pdf {
namespace {

/// The entry, after making it from the syntax if it was missing.
Object ensured(Object dictionary, const char* key, const QByteArray& syntax)
{
    if (!dictionary.hasKey(key))
        dictionary.replaceKey(key, parsed(syntax));
    return dictionary.getKey(key);
}

void append(Object dictionary, const char* key, const Objects& more)
{
    // With nothing to add, the key isn't even created, so the new catalogue gets no empty arrays.
    for (const Object& item : more)
        ensured(dictionary, key, "[]").appendItem(item);
}

Objects topFieldsOf(const Objects& annotations)
{
    Objects fields;
    std::set<QPDFObjGen> seen;
    for (const Object& annotation : annotations) {
        if (!isWidget(annotation))
            continue;
        // The form lists only the topmost fields. Several widgets, such as the buttons of one
        // radio group, can lead to the same one, which is taken once.
        const Object top = lineage(annotation).back();
        if (seen.insert(top.getObjGen()).second)
            fields.push_back(top);
    }
    return fields;
}

Objects hiddenLayers(Object properties)
{
    const Object view = entry(properties, "/D");
    // Normally /OFF lists the hidden layers. With a base state of OFF all are hidden but those in
    // /ON: layers A, B and C with B in /ON give A and C. The answer is a plain list either way, so
    // the base state needn't be carried over.
    if (nameOf(entry(view, "/BaseState")) != "/OFF")
        return items(entry(view, "/OFF"));
    Objects hidden = items(entry(properties, "/OCGs"));
    for (const Object& shown : items(entry(view, "/ON")))
        std::erase_if(hidden, [&](const Object& layer) { return layer.isSameObjectAs(shown); });
    return hidden;
}

/// Those of the layers that the copied pages use.
Object usedLayers(Objects layers, const Copier& copier)
{
    std::erase_if(layers, [&](const Object& layer) { return !copier.hasCopied(layer); });
    return Object::newArray(layers);
}

/// The layer settings without the layers of the pages left out, whose names would tell what those pages hold. The
/// titled groups of the layer list go for the same reason.
Object withUsedLayersOnly(Object properties, const Copier& copier)
{
    const Object view = entry(properties, "/D");
    const Object layers = usedLayers(items(entry(properties, "/OCGs")), copier);
    Object newView = Object::newDictionary({
        {"/OFF", usedLayers(hiddenLayers(properties), copier)},
        {"/Locked", usedLayers(items(entry(view, "/Locked")), copier)},
    });
    // The nested list becomes a flat one of the used layers. A source without an order gets none
    // here either.
    if (!items(entry(view, "/Order")).empty())
        newView.replaceKey("/Order", layers);
    for (const Object& group : items(entry(view, "/RBGroups")))
        append(newView, "/RBGroups", {usedLayers(items(group), copier)});
    for (const Object& usage : items(entry(view, "/AS"))) {
        const Object newUsage = Object::newDictionary({
            {"/Event", entry(usage, "/Event")},
            {"/Category", entry(usage, "/Category")},
            {"/OCGs", usedLayers(items(entry(usage, "/OCGs")), copier)},
        });
        append(newView, "/AS", {newUsage});
    }
    return Object::newDictionary({{"/OCGs", layers}, {"/D", newView}});
}

} // namespace

CatalogueMerger::CatalogueMerger(Object catalogue)
    : m_catalogue(catalogue)
{
}

void CatalogueMerger::add(Object original, Copier& copier, const Objects& annotations)
{
    addForm(entry(original, "/AcroForm"), copier, annotations);
    const Object layers = entry(original, "/OCProperties");
    addLayers(copier.isPartial() ? withUsedLayersOnly(layers, copier) : layers, copier);
}

void CatalogueMerger::addForm(Object form, Copier& copier, const Objects& annotations)
{
    const Objects fields = topFieldsOf(annotations);
    if (fields.empty())
        return;
    renameClashes(fields);
    for (Object field : fields) {
        // The form's default appearance and alignment apply to all its fields, but sources may
        // differ in them. They are therefore written into each top field that has none of its own.
        for (const char* key : {"/DA", "/Q"}) {
            if (!field.hasKey(key))
                field.replaceKey(key, copier.copy(entry(form, key)));
        }
    }

    Object merged = ensured(m_catalogue, "/AcroForm", "<< /DR << /Font << >> >> >>");
    append(merged, "/Fields", fields);
    // One source that asks for this sets it for the whole new file.
    if (needsAppearances(form))
        merged.replaceKey("/NeedAppearances", Object::newBool(true));
    Object fonts = merged.getKey("/DR").getKey("/Font");
    // Default appearances refer to fonts by these names, so the names must be found in the merged
    // form. A name that is already there keeps its font.
    for (const auto& [name, font] : entries(entry(entry(form, "/DR"), "/Font"))) {
        if (!fonts.hasKey(name))
            fonts.replaceKey(name, copier.copy(font));
    }
}

/// Fields of one name share one value, so two filled copies of a form would overwrite each other's answers.
void CatalogueMerger::renameClashes(const Objects& fields)
{
    // A set, so fields that share a name within one source are renamed together and go on sharing
    // their value.
    std::set<QString> ownNames;
    for (const Object& field : fields)
        ownNames.insert(textOf(entry(field, "/T")));
    // Fields without a name can't clash and are left alone.
    ownNames.erase(QString());

    std::map<QString, QString> newNames;
    for (const QString& name : ownNames) {
        QString free = name;
        // When "Name" is taken, the next source's becomes "Name+1" and the one after that
        // "Name+2". A candidate that the same source already uses is passed over too, or two of
        // its fields would be joined.
        while (m_fieldNames.contains(free) || (free != name && ownNames.contains(free)))
            free = u"%1+%2"_s.arg(name, QString::number(++m_fieldNames[name]));
        // The new name is reserved as well, so a later source that brings its own "Name+1" is
        // renamed in turn.
        m_fieldNames.emplace(free, 0);
        if (free != name)
            newNames[name] = free;
    }
    for (Object field : fields) {
        if (const auto found = newNames.find(textOf(entry(field, "/T"))); found != newNames.end())
            field.replaceKey("/T", newText(found->second));
    }
}

void CatalogueMerger::addLayers(Object properties, Copier& copier)
{
    const Objects layers = items(copier.copy(entry(properties, "/OCGs")));
    if (layers.empty())
        return;
    Object merged = ensured(m_catalogue, "/OCProperties", "<< /D << >> >>");
    append(merged, "/OCGs", layers);
    Object view = merged.getKey("/D");
    // The new settings have no base state, so layers are shown unless listed here. The hidden ones
    // are worked out from the source's settings first and then copied.
    append(view, "/OFF", items(copier.copy(Object::newArray(hiddenLayers(properties)))));
    for (const char* key : {"/Order", "/AS", "/RBGroups", "/Locked"})
        append(view, key, items(copier.copy(entry(entry(properties, "/D"), key))));
}

} // namespace parvalo::Pdf
