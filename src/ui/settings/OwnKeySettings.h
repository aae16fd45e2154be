/*
 * Builds a settings box around one OwnKey state, whose callback runs refresh() so that the widgets
 * can follow it.
 */
#pragma once

#include "ui/kit/Kit.h"
#include "ui/settings/OwnKey.h"

namespace parvalo {

/// The provider, its key and model, the monthly cap and the consent.
class OwnKeySettings : public Box {
public:
    OwnKeySettings();

private:
    Item keyRow();
    Item modelRow();
    Item capRow();
    void refresh();
    void refreshKey();
    void showRequest();

    // Members are built in declaration order, so the widgets below don't exist yet while this is
    // constructed; refresh() may run only after that.
    OwnKey m_state{[this] { refresh(); }};
    TextField* m_pasted;
    Button* m_add;
    Label* m_mask = Ui::label({}, Font::body.mono())->lines(1);
    Box* m_entering;
    Box* m_stored;
    Spinner* m_spinner = new Spinner;
    Label* m_error = Ui::message({}, Font::callout);
    Label* m_verdict = Ui::label({}, Font::callout, Tint::green)->symbol(u"checkmark.circle.fill"_s);
    Box* m_outcome;
    Picker* m_model;
    SettingRow* m_capRow;
    NumberField* m_cap;
    Box* m_consent = new Box;
    Box* m_details;
};

} // namespace parvalo
