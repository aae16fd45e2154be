/*
 * Decodes a pasted JWT and shows its header and payload as formatted JSON, with badges drawn from
 * the payload. Each edit hands a copy of the token to decode() through Live, and present()
 * rebuilds the whole result area from what comes back. The signature plays no part in this, so a
 * forged token is shown like a genuine one.
 */
#include "processors/developer/JSONNode.h"
#include "processors/developer/Token.h"
#include "ui/kit/TextEditor.h"
#include "ui/utilities/Controls.h"
#include "ui/utilities/InputBox.h"
#include "ui/utilities/Live.h"
#include "ui/utilities/Views.h"

namespace parvalo {
namespace {

using LiveTools::Badge;

// Limits what the editor lays out, not what can be copied.
constexpr qsizetype mostShown = 50'000;

struct Decoded {
    QString header;
    QString payload;
    QList<Badge> badges;
};

// May run in the background, so a token that can't be read comes back as an empty result instead
// of an exception. Formatting is done here as well, to keep it off the interface thread for long
// tokens.
std::optional<Decoded> decode(const QString& text)
{
    try {
        const auto [header, payload] = LiveTools::jwt(text);
        return Decoded{LiveTools::formatted(header), LiveTools::formatted(payload), LiveTools::badges(payload)};
    } catch (const Problem&) {
        return {};
    }
}

// One ink serves twice, in full for the text and at 0.15 for the capsule behind it.
Label* badge(const Badge& badge)
{
    const Ink ink = badge.tone == Badge::Tone::plain
                        ? Ink::secondary
                        : Ink(badge.tone == Badge::Tone::expired ? Tint::orange : Tint::green);
    return Ui::pill(badge.text, ink.opacity(0.15), {8, 4}, ink);
}

// The copy button gets the whole JSON, the editor only its start: of 60,000 characters it shows
// 50,000 and an ellipsis.
Box* section(const QString& title, const QString& json)
{
    const QString shown = json.size() > mostShown ? json.first(mostShown) + u'…' : json;
    return Column{Row{Ui::label(title, Font::headline), Stretch{}, Ui::copyIcon(json)},
                  Ui::textEditor(title)->readOnly()->styled(Font::caption.mono())->setText(shown)->fixedHeight(150)}
        .spacing(6)
        .padding(12)
        .on(Ink::panel, 12);
}

class JWTTool : public QWidget {
public:
    JWTTool()
    {
        // Calls update() directly instead of follow(), as there is nothing to show until the first
        // edit. The text is captured by value, because the work must not reach for the box.
        m_token = new InputBox(u"Token"_s, {}, {Font::callout.mono(), 64, 12}, [this] {
            m_live.update(
                m_token->text().size(), [text = m_token->text()] { return decode(text); },
                [this](const std::optional<Decoded>& decoded) { present(decoded); });
        });
        Column{m_token->placeholder(u"Paste a JWT"_s), m_result}.spacing(12).attachTo(this);
    }

private:
    void present(const std::optional<Decoded>& decoded)
    {
        if (!decoded) {
            // An emptied box is no mistake, so it clears the result without a message.
            m_result->set(m_token->text().isEmpty() ? Item() : Ui::message(u"This is not a readable JWT."_s));
            return;
        }
        Row badges;
        for (const Badge& each : decoded->badges)
            badges.add(badge(each));
        m_result->set(Column{
            badges,
            Grid{section(u"Header"_s, decoded->header), section(u"Payload"_s, decoded->payload)}.columns(2).spacing(10),
            Ui::footnote(u"The signature is not verified. Never paste production secrets you do not own."_s)}
                          .spacing(12));
    }

    Live m_live;
    InputBox* m_token;
    Box* m_result = new Box;
};

} // namespace

QWidget* UtilityViews::jwt()
{
    return new JWTTool;
}

} // namespace parvalo
