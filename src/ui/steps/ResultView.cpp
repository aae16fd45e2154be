/*
 * Shows an output file in the fullest form it allows. Sound and video go straight to a player;
 * other files are read by load in the background while a spinner turns, and viewOf makes the
 * widgets afterwards. Content carries plain data between the two, because widgets belong to the
 * interface thread. A file with no better form, or one whose reading fails, ends as a card with
 * its name.
 */
#include "ui/steps/ResultView.h"

#include "files/Intake.h"
#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "platform/base/Path.h"
#include "platform/imaging/ImageSource.h"
#include "platform/pdf/Document.h"
#include "processors/documents/Documents.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Labels.h"
#include "ui/steps/Player.h"
#include "ui/steps/PlayerView.h"
#include "ui/steps/ResultCard.h"
#include "ui/steps/Sample.h"

#include <QMovie>
#include <QStringDecoder>

namespace parvalo {
namespace {

// Counted in bytes of the file, not in characters.
constexpr qint64 longestText = 100'000;
constexpr int pageWidth = 400;
constexpr int tallestPage = 600;

// What the card needs besides the name, so that it can be made without going back to the disk.
struct Unshowable {
    bool isFolder = false;
    qint64 size = 0;
};
using Content = std::variant<Unshowable, QImage, Pdf::Document, QString>;

std::optional<QString> startOfText(const QString& file, qint64 size)
{
    // The decoder holds back a character that the limit has cut in two.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(Files::readStart(file, longestText));
    // Bytes that aren't UTF-8, or a null character among them, mean that the file isn't treated as
    // text.
    if (decoder.hasError() || text.contains(QChar::Null))
        return {};
    // The ellipsis appears only when something was left out; a file of exactly 100,000 bytes is
    // shown without it.
    return size > longestText ? text + u"\n…"_s : text;
}

/// A Word, RTF or OpenDocument file as the pages that it would print on.
std::optional<Pdf::Document> typeset(const QString& file)
{
    // The result is built from bytes read back into memory, so it needs neither this folder nor
    // the file after the return.
    const PreviewFolder folder;
    const QString pdf = folder.file(u"pages.pdf"_s);
    Documents::pdf(Documents::read(file), pdf);
    return Pdf::Document::fromData(Files::read(pdf));
}

// Runs off the interface thread and must make no widgets. The kinds are tried in order: pages,
// then a picture, then text, and the card is what remains.
Content load(const QString& file)
{
    const Files::Info info = Files::info(file);
    const Unshowable card{info.type == Files::Info::Type::folder, info.size};
    if (!info.isRegular())
        return card;
    if (const Job kind = Intake::classify(file); kind == Job::pdf || kind == Job::document) {
        const auto document = kind == Job::pdf ? Pdf::Document::open(file) : typeset(file);
        // The first page has to open here, since pages later uses page 0 without checking it.
        return document && document->page(0) ? Content(*document) : Content(card);
    }
    // A null picture is no failure; the file is then tried as text.
    if (const QImage picture = Sample::thumbnail(ImageSource::open(file)); !picture.isNull())
        return picture;
    const auto text = startOfText(file, info.size);
    return text ? Content(*text) : Content(card);
}

/// Drawn when it is made, which is when it comes near the view.
class PageView : public Picture {
public:
    PageView(const Pdf::Document& document, int index)
    {
        named(Labels::pageNumbered.arg(index + 1));
        // Twice the size on screen, at most 800 by 1200, to stay sharp on dense displays.
        const QSize limit = QSize(pageWidth, tallestPage) * 2;
        const auto draw = [document, index, limit] {
            const auto page = document.page(index);
            return page ? page->thumbnail(limit) : QImage();
        };
        m_drawing.start(draw, [this](const QImage& picture) { setImage(picture); });
    }

private:
    Background m_drawing;
};

Item pages(const Pdf::Document& document)
{
    // A single page needs no scrolling and has the whole area to itself.
    if (document.pageCount() == 1)
        return Column{new PageView(document, 0)}.padding(10);
    // All rows take their height from the first page: one of 600 by 800 becomes 400 by 533. The
    // floor of 1 below is for pages so wide that the height would round down to 0.
    const QSizeF first = document.page(0)->size().scaled(pageWidth, tallestPage, Qt::KeepAspectRatio);
    auto* list = new LazyGrid({.rowHeight = std::max(1, int(first.height())), .spacing = 8}, document.pageCount(),
                              [document](int index) { return new PageView(document, index); });
    return Ui::scroll(Column{list}.padding(14, 10));
}

Item card(const QString& file, Unshowable item)
{
    return Column{Ui::symbol(item.isFolder ? u"folder.fill"_s : u"doc"_s, Font(40), Ink::secondary),
                  Ui::label(Path::name(file), Font::headline)->elidingMiddle(),
                  Ui::note(item.isFolder ? u"Folder"_s : Numbers::byteCount(item.size), Font::callout)}
        .spacing(6)
        .padding(14)
        .centred()
        .middle();
}

// A GIF starts as the still and is then replaced frame by frame. The movie is the picture's child,
// so both go together.
Picture* pictureOf(const QString& file, const QImage& still)
{
    auto* picture = (new Picture(still))->named(Path::name(file));
    if (Path::extension(file) == u"gif") {
        auto* movie = new QMovie(file, "gif", picture);
        QObject::connect(movie, &QMovie::frameChanged, picture, [=] { picture->setImage(movie->currentImage()); });
        movie->start();
    }
    return picture;
}

Item viewOf(const QString& file, const Content& content)
{
    if (const auto* picture = std::get_if<QImage>(&content))
        return pictureOf(file, *picture);
    if (const auto* document = std::get_if<Pdf::Document>(&content))
        return pages(*document);
    // No operation is passed, so the card shows plain text.
    if (const auto* text = std::get_if<QString>(&content))
        return new ResultCard(*text, {});
    // The other three alternatives are ruled out by now, so this get can't throw.
    return card(file, std::get<Unshowable>(content));
}

} // namespace

ResultView::ResultView(const QString& file)
{
    surface({{Ink::primary, 0.07}, 10})->wide()->tall();
    // The player does its own opening in the background, so nothing is loaded here. It is made a
    // child of this view because PlayerView doesn't own it.
    if (const Job kind = Intake::classify(file); kind == Job::audio || kind == Job::video) {
        set(new PlayerView(new Player(file, this)));
        return;
    }
    set(Column{new Spinner}.centred().middle());
    // After a failure nothing that load found out is available, so the size is asked for again.
    m_loading.start([file] { return load(file); }, [this, file](const Content& content) { set(viewOf(file, content)); },
                    [this, file](const Problem&) { set(card(file, {.size = Files::size(file)})); });
}

} // namespace parvalo
