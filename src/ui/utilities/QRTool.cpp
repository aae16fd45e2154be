/*
 * Turns text into a QR code that can be copied or saved as a PNG. Each edit runs refresh(), which
 * makes the image and then goes by whether it is null: that decides between picture and
 * placeholder and enables or disables both buttons. Copying and saving take the image from m_code,
 * where refresh() put it.
 */
#include "platform/base/Files.h"
#include "platform/base/Problem.h"
#include "platform/imaging/ImageEncoder.h"
#include "processors/developer/LiveTools.h"
#include "ui/kit/Clipboard.h"
#include "ui/kit/Dialogs.h"
#include "ui/utilities/Controls.h"
#include "ui/utilities/InputBox.h"
#include "ui/utilities/Views.h"

namespace parvalo {
namespace {

constexpr int moduleSize = 12;
constexpr int previewSide = 180;

class QRTool : public QWidget {
public:
    QRTool()
    {
        m_input =
            new InputBox(u"Text or link"_s, u"https://example.com"_s, {Font::body, 120, 12}, [this] { refresh(); });
        m_copy = Ui::button(u"Copy image"_s, [this] { Clipboard::copy(m_code->image()); });
        m_save = Ui::button(u"Save PNG…"_s, [this] { save(); })->prominent();
        m_code->crisp()->named(u"QR code"_s)->fixedSize(previewSide, previewSide);
        // As large as the code, so the layout stays put when one takes the other's place.
        m_placeholder->fixedSize(previewSide, previewSide);
        Row{Column{m_input, m_count, Row{m_copy, m_save}, m_problem}.spacing(10),
            Row{m_code, m_placeholder}.padding(8).on(Ink::white, 12)}
            .top()
            .spacing(16)
            .attachTo(this);
        refresh();
    }

private:
    void refresh()
    {
        // Counted in UTF-8 rather than in characters, as the limit is in bytes: "é" takes 2 and
        // most emoji take 4 or more.
        const qsizetype bytes = m_input->text().toUtf8().size();
        // The limit is spelled out in this text, while the colour below depends on
        // LiveTools::mostQrBytes. The two have to change together.
        m_count->setText(u"%1 of 2,000 bytes · medium error correction"_s.arg(bytes));
        m_count->ink(bytes > LiveTools::mostQrBytes ? Ink(Tint::orange) : Ink::secondary);
        const QImage image = LiveTools::qr(m_input->text(), moduleSize);
        m_code->setImage(image)->shown(!image.isNull());
        m_placeholder->shown(image.isNull());
        m_copy->enabled(!image.isNull());
        m_save->enabled(!image.isNull());
        // An edit also removes the message of an earlier save that failed.
        m_problem->setText({});
    }

    void save()
    {
        m_problem->setText({});
        // The image is captured as the dialog opens, so the file gets the code of that moment,
        // whatever is typed before a path is chosen.
        Dialogs::saveFile(this, {.types = {u"image/png"_s}, .name = u"QR code.png"_s},
                          [this, image = m_code->image()](const QString& path) {
                              try {
                                  // The PNG is encoded before Files::replace() is entered, so a
                                  // failure to encode leaves an existing file untouched.
                                  Files::replace(path, ImageEncoder::png(image));
                              } catch (const Problem& problem) {
                                  m_problem->setText(problem.errorDescription);
                              }
                          });
    }

    InputBox* m_input;
    Label* m_count = Ui::footnote();
    Button* m_copy;
    Button* m_save;
    Label* m_problem = Ui::message();
    Picture* m_code = new Picture;
    // The ground is white in both appearances.
    Label* m_placeholder = Ui::symbol(u"qrcode"_s, Font(60), {Ink::black, 0.35});
};

} // namespace

QWidget* UtilityViews::qr()
{
    return new QRTool;
}

} // namespace parvalo
