/*
 * Keeps a window's numbered controls as records and mirrors each one in a Qt widget. Setters
 * change the record and then push it to the widget through syncControlWidget or syncAllControls.
 * Clicks travel the other way: the lambdas connected in makeWidget call controlHit, which updates
 * the record, syncs the widget and passes the hit to a handler, a command or the dialog event.
 * controlOrder keeps the order of creation, which decides radio positions, the search for the
 * focused field and which of two overlapping controls gets a click.
 */
#include "platform/Controls.h"
#include "platform/QtText.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <thread>

#include "platform/Menus.h"
#include "platform/WindowRecords.h"

namespace {

ControlRecord* control(WindowNumber window, i16 id) {
    return findControl(findWindow(window), id);
}

// Only the direct container counts: a radio button in a pane that itself sits in a group stands
// alone.
bool isRadioInGroup(WindowRecord* w, const ControlRecord& c) {
    if (c.kind != ControlKind::RadioButton || c.container == 0) return false;
    ControlRecord* g = findControl(w, c.container);
    return g && g->kind == ControlKind::RadioGroup;
}

// The radio buttons of a group, in the order they were made.
std::vector<i16> radiosOf(WindowRecord* w, i16 groupId) {
    std::vector<i16> ids;
    for (i16 id : w->controlOrder) {
        ControlRecord* c = findControl(w, id);
        if (c && c->kind == ControlKind::RadioButton && c->container == groupId) ids.push_back(id);
    }
    return ids;
}

// A group's value is the 1-based position of its chosen radio button, or 0 for none. The values of
// all its radios are rewritten with it, so the two cannot disagree. With three radios, position 2
// gives them 0, 1, 0; position 5 is out of range and gives 0, 0, 0 with a group value of 0.
void selectRadio(WindowRecord* w, i16 groupId, i32 position) {
    ControlRecord* g = findControl(w, groupId);
    if (!g) return;
    std::vector<i16> radios = radiosOf(w, groupId);
    g->value = (position >= 1 && position <= static_cast<i32>(radios.size())) ? position : 0;
    for (size_t i = 0; i < radios.size(); ++i) {
        ControlRecord* r = findControl(w, radios[i]);
        r->value = static_cast<i32>(i + 1) == g->value ? 1 : 0;
        syncControlWidget(w, *r);
    }
}

// The kinds left out are not held to their bounds: popups and tabs store an item number and groups
// a radio position, which are checked against the items or radios where they are used.
bool hasValueRange(ControlKind kind) {
    return kind == ControlKind::Slider || kind == ControlKind::CheckBox ||
           kind == ControlKind::AutoToggleCheckBox || kind == ControlKind::RadioButton ||
           kind == ControlKind::PushButton || kind == ControlKind::BevelButton;
}

i32 clampValue(const ControlRecord& c, i32 value) {
    if (!hasValueRange(c.kind)) return value;
    // std::clamp needs its lower bound first, so the bounds are sorted. A control with minimum 10
    // and maximum 0 still turns 12 into 10.
    return std::clamp(value, std::min(c.minimum, c.maximum), std::max(c.minimum, c.maximum));
}

// A style field counts only while its flag is set; otherwise the system font, size 13 and a plain
// face are used. A flagged size of 0 or less also gives 13.
QFont controlFont(const ControlRecord& c) {
    const ControlFontStyleRec& s = c.style;
    i16 font = (s.flags & kUseFontMask) ? s.font : kSystemFont;
    i16 size = (s.flags & kUseSizeMask) && s.size > 0 ? s.size : 13;
    i16 face = (s.flags & kUseFaceMask) ? s.style : 0;
    return fontForPort(font, size, face);
}

Qt::Alignment controlAlignment(const ControlRecord& c) {
    i16 just = (c.style.flags & kUseJustMask) ? c.style.just : kJustLeft;
    Qt::Alignment h = just == kJustCenter  ? Qt::AlignHCenter
                      : just == kJustRight ? Qt::AlignRight
                                           : Qt::AlignLeft;
    return h | Qt::AlignTop;
}

// A popup: the title at the left, the menu button in the rest of the rect.
class PopupWidget : public QWidget {
  public:
    explicit PopupWidget(QWidget* parent)
        : QWidget(parent), label(new QLabel(this)), combo(new QComboBox(this)) {
        label->setTextFormat(Qt::PlainText);
        // Without a focus policy, a click here does not take the keyboard focus away from an edit
        // field.
        combo->setFocusPolicy(Qt::NoFocus);
    }
    void layoutParts() {
        // An empty title gives the whole width to the button; otherwise the button starts 6 pixels
        // after the text. It keeps at least 10 pixels, even when the title fills the rect.
        int titleWidth =
            label->text().isEmpty() ? 0 : label->fontMetrics().horizontalAdvance(label->text()) + 6;
        label->setGeometry(0, 0, titleWidth, height());
        combo->setGeometry(titleWidth, 0, std::max(10, width() - titleWidth), height());
    }
    QLabel* label;
    QComboBox* combo;

  protected:
    void resizeEvent(QResizeEvent*) override { layoutParts(); }
};

// A tab control: the tabs along the top, a frame around the panes.
class TabsWidget : public QWidget {
  public:
    explicit TabsWidget(QWidget* parent) : QWidget(parent), frame(new QFrame(this)), bar(new QTabBar(this)) {
        frame->setFrameShape(QFrame::StyledPanel);
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setDrawBase(false);
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }
    void layoutParts() {
        int h = bar->sizeHint().height();
        bar->setGeometry(0, 0, width(), h);
        // The frame starts halfway down the tabs, at 15 for tabs 30 high, and is lowered so that
        // they overlap its top edge.
        frame->setGeometry(0, h / 2, width(), std::max(1, height() - h / 2));
        frame->lower();
    }
    QFrame* frame;
    QTabBar* bar;

  protected:
    void resizeEvent(QResizeEvent*) override { layoutParts(); }
};

// Creates the widget for a record and connects its signals to controlHit. The part passed on is 0
// for buttons, the 1-based item for popups and tabs, and the value for sliders.
QWidget* makeWidget(WindowRecord* w, ControlRecord& c) {
    QWidget* parent = w->content;
    WindowNumber number = w->number;
    i16 id = c.id;
    // The lambda holds the window number and the id instead of pointers, because the window or the
    // control may be gone when a signal arrives. The lookups then find nothing and the click is
    // dropped.
    auto hit = [number, id](i32 part) {
        if (WindowRecord* rec = findWindow(number)) controlHit(rec, id, part, false);
    };
    switch (c.kind) {
    case ControlKind::PushButton: {
        auto* b = new QPushButton(parent);
        // Stops Qt from choosing a default button by itself; that role comes from w->defaultButton
        // in syncControlWidget.
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        QObject::connect(b, &QAbstractButton::clicked, b, [hit] { hit(0); });
        return b;
    }
    case ControlKind::BevelButton: {
        auto* b = new QToolButton(parent);
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        QObject::connect(b, &QAbstractButton::clicked, b, [hit] { hit(0); });
        return b;
    }
    case ControlKind::CheckBox:
    case ControlKind::AutoToggleCheckBox: {
        auto* b = new QCheckBox(parent);
        b->setFocusPolicy(Qt::NoFocus);
        QObject::connect(b, &QAbstractButton::clicked, b, [hit] { hit(0); });
        return b;
    }
    case ControlKind::RadioButton: {
        auto* b = new QRadioButton(parent);
        b->setFocusPolicy(Qt::NoFocus);
        // All controls share the parent w->content, so Qt's own exclusion would let the radios of
        // one group switch off those of another. selectRadio does the exclusion instead.
        b->setAutoExclusive(false);
        QObject::connect(b, &QAbstractButton::clicked, b, [hit] { hit(0); });
        return b;
    }
    case ControlKind::RadioGroup:
    case ControlKind::UserPane: {
        auto* pane = new QWidget(parent);
        // Embedded controls are siblings of this widget, not its children, so clicks must pass
        // through it to reach them.
        pane->setAttribute(Qt::WA_TransparentForMouseEvents);
        return pane;
    }
    case ControlKind::GroupBox: {
        auto* box = new QGroupBox(parent);
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        return box;
    }
    case ControlKind::Popup: {
        auto* p = new PopupWidget(parent);
        // The activated signal comes only from a choice by the user, not from setCurrentIndex, so
        // a sync cannot cause a hit. Qt counts items from 0, while parts start at 1.
        QObject::connect(p->combo, &QComboBox::activated, p, [hit](int index) { hit(index + 1); });
        return p;
    }
    case ControlKind::Tabs: {
        auto* t = new TabsWidget(parent);
        // Qt reports -1 for a click beside the tabs. The signal also comes for the tab that is
        // already current.
        QObject::connect(t->bar, &QTabBar::tabBarClicked, t, [hit](int index) {
            if (index >= 0) hit(index + 1);
        });
        return t;
    }
    case ControlKind::Slider: {
        auto* s = new QSlider(Qt::Horizontal, parent);
        s->setFocusPolicy(Qt::NoFocus);
        QObject::connect(s, &QSlider::sliderReleased, s, [hit, s] { hit(s->value()); });
        // When this signal arrives the slider's value has not taken the step yet, so the pending
        // sliderPosition is passed on.
        QObject::connect(s, &QSlider::actionTriggered, s, [hit, s](int action) {
            // Page clicks beside the knob; a drag reports once, on release.
            if (action == QAbstractSlider::SliderPageStepAdd || action == QAbstractSlider::SliderPageStepSub)
                hit(s->sliderPosition());
        });
        return s;
    }
    case ControlKind::StaticText: {
        auto* l = new QLabel(parent);
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        return l;
    }
    case ControlKind::EditText: {
        auto* e = new QLineEdit(parent);
        e->setFocusPolicy(Qt::ClickFocus);
        return e;
    }
    }
    return new QWidget(parent);
}

} // namespace

// Accepts a null window, so callers can feed it the result of findWindow and check only the
// control.
ControlRecord* findControl(WindowRecord* window, i16 id) {
    if (!window) return nullptr;
    auto it = window->controls.find(id);
    return it == window->controls.end() ? nullptr : &it->second;
}

namespace {

// A control is shown only if it and its containers up to the top are visible. Hiding a pane
// therefore hides its contents without changing their own flags, and showing it brings back just
// those that were visible before. The limit of 32 steps ends the walk even if the links formed a
// loop.
bool chainVisible(WindowRecord* w, const ControlRecord& c) {
    const ControlRecord* cur = &c;
    for (int depth = 0; cur && depth < 32; ++depth) {
        if (!cur->visible) return false;
        cur = cur->container ? findControl(w, cur->container) : nullptr;
    }
    return true;
}

// Follows the containers as chainVisible does, so disabling a pane disables what is embedded in
// it.
bool chainEnabled(WindowRecord* w, const ControlRecord& c) {
    const ControlRecord* cur = &c;
    for (int depth = 0; cur && depth < 32; ++depth) {
        if (!cur->enabled) return false;
        cur = cur->container ? findControl(w, cur->container) : nullptr;
    }
    return true;
}

} // namespace

// Writes the whole record to its widget, so it can be called after a change to any field. It never
// writes to the record.
void syncControlWidget(WindowRecord* w, ControlRecord& c) {
    QWidget* widget = c.widget;
    if (!widget) return;
    // Setters such as setValue and setChecked emit signals, which must not come back as hits. This
    // covers the widget itself; the combo and the tab bar inside their wrappers are connected
    // through signals that only user actions send.
    QSignalBlocker block(widget);
    widget->setGeometry(toQRect(c.rect));
    widget->setVisible(chainVisible(w, c));
    widget->setEnabled(chainEnabled(w, c));
    QFont font = controlFont(c);
    widget->setFont(font);
    QString title = toQString(c.title);
    QPalette pal = widget->palette();
    if (c.style.flags & kUseForeColorMask) {
        // Labels, buttons and edit fields take their text colour from different palette roles, so
        // all three are set.
        pal.setColor(QPalette::WindowText, QColor(toQRgb(c.style.foreColor)));
        pal.setColor(QPalette::ButtonText, QColor(toQRgb(c.style.foreColor)));
        pal.setColor(QPalette::Text, QColor(toQRgb(c.style.foreColor)));
    }
    if (c.style.flags & kUseBackColorMask) {
        pal.setColor(QPalette::Window, QColor(toQRgb(c.style.backColor)));
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(pal);
    switch (c.kind) {
    case ControlKind::PushButton: {
        auto* b = static_cast<QPushButton*>(widget);
        b->setText(title);
        b->setDown(c.value == 1);
        b->setDefault(w->defaultButton == c.id);
        break;
    }
    case ControlKind::BevelButton: {
        auto* b = static_cast<QToolButton*>(widget);
        b->setText(title);
        b->setDown(c.value == 1);
        break;
    }
    case ControlKind::CheckBox:
    case ControlKind::AutoToggleCheckBox: {
        auto* b = static_cast<QCheckBox*>(widget);
        b->setText(title);
        // Value 2 is the mixed state and any other non-zero value means checked. Tristate is
        // switched on only for the mixed state, so other boxes just go between off and on.
        b->setTristate(c.value == 2);
        b->setCheckState(c.value == 0 ? Qt::Unchecked : c.value == 2 ? Qt::PartiallyChecked : Qt::Checked);
        break;
    }
    case ControlKind::RadioButton: {
        auto* b = static_cast<QRadioButton*>(widget);
        b->setText(title);
        b->setChecked(c.value != 0);
        break;
    }
    case ControlKind::GroupBox:
        static_cast<QGroupBox*>(widget)->setTitle(title);
        break;
    case ControlKind::Popup: {
        auto* p = static_cast<PopupWidget*>(widget);
        p->label->setText(title);
        p->label->setFont(font);
        p->combo->setFont(font);
        // Rebuilt only when the items changed: the combo may be inside its own signal.
        bool same = p->combo->count() == static_cast<int>(c.items.size());
        for (int i = 0; same && i < p->combo->count(); ++i) {
            const std::string& item = c.items[static_cast<size_t>(i)];
            // An item "-" is stored in the combo as a separator with an empty text, so it is
            // compared with that instead of with the dash.
            same = item == "-" ? p->combo->itemText(i).isEmpty() : p->combo->itemText(i) == toQString(item);
        }
        if (!same) {
            p->combo->clear();
            for (const std::string& item : c.items) {
                if (item == "-")
                    p->combo->insertSeparator(p->combo->count());
                else
                    p->combo->addItem(toQString(item));
            }
        }
        // Values count from 1 and combo indexes from 0. Separators take a position too: in A, -, B
        // the value 3 selects B at index 2. A value of 0 or beyond the last item gives index -1,
        // which shows no choice.
        p->combo->setCurrentIndex(c.value >= 1 && c.value <= static_cast<i32>(c.items.size()) ? c.value - 1
                                                                                              : -1);
        p->layoutParts();
        break;
    }
    case ControlKind::Tabs: {
        auto* t = static_cast<TabsWidget*>(widget);
        bool same = t->bar->count() == static_cast<int>(c.items.size());
        for (int i = 0; same && i < t->bar->count(); ++i)
            same = t->bar->tabText(i) == toQString(c.items[static_cast<size_t>(i)]);
        // Tabs are rebuilt only when a title or the count changed, since this may run during the
        // tab bar's own click signal.
        if (!same) {
            while (t->bar->count() > 0)
                t->bar->removeTab(0);
            for (const std::string& item : c.items)
                t->bar->addTab(toQString(item));
        }
        // A value outside the tabs leaves the current tab as it is, whereas a popup would show no
        // choice.
        if (c.value >= 1 && c.value <= t->bar->count()) t->bar->setCurrentIndex(c.value - 1);
        t->layoutParts();
        break;
    }
    case ControlKind::Slider: {
        auto* s = static_cast<QSlider*>(widget);
        // The range goes first, because setValue limits the value to the range in force at that
        // moment.
        s->setRange(std::min(c.minimum, c.maximum), std::max(c.minimum, c.maximum));
        s->setValue(c.value);
        break;
    }
    case ControlKind::StaticText: {
        auto* l = static_cast<QLabel*>(widget);
        l->setText(title);
        l->setAlignment(controlAlignment(c));
        break;
    }
    case ControlKind::EditText: {
        auto* e = static_cast<QLineEdit*>(widget);
        // setText moves the cursor to the end and drops the selection, so a text that already
        // matches is left alone.
        if (e->text() != title) e->setText(title);
        // Only the horizontal part is used, so the text is not pushed to the top of the field.
        e->setAlignment(controlAlignment(c) & Qt::AlignHorizontal_Mask);
        break;
    }
    case ControlKind::RadioGroup:
    case ControlKind::UserPane:
        break;
    }
}

// Visibility and enabling depend on the containers, so a change to one control can alter the look
// of others. Callers that touch those flags or the embedding sync the whole window.
void syncAllControls(WindowRecord* w) {
    for (i16 id : w->controlOrder)
        if (ControlRecord* c = findControl(w, id)) syncControlWidget(w, *c);
}

// An existing control with the same id is disposed of first. Its embedding and its default or
// cancel role go with it, so they have to be set again for the new one. Returns false only when
// the window is unknown.
bool createControl(WindowNumber window, i16 id, ControlKind kind, const Rect& rect, std::string_view title,
                   i32 value, i32 minimum, i32 maximum) {
    WindowRecord* w = findWindow(window);
    if (!w) return false;
    disposeControl(window, id);
    ControlRecord c;
    c.id = id;
    c.kind = kind;
    c.rect = rect;
    c.title = std::string(title);
    c.minimum = minimum;
    c.maximum = maximum;
    c.value = value;
    // clampValue reads the kind and both bounds, so it has to follow them: a check box with bounds
    // 0 and 1 and a value of 5 starts at 1.
    c.value = clampValue(c, value);
    w->controls[id] = c;
    w->controlOrder.push_back(id);
    // The map holds a copy of c, so the widget must be attached to the stored record and not to
    // the local one.
    ControlRecord& made = w->controls[id];
    made.widget = makeWidget(w, made);
    syncControlWidget(w, made);
    // The first edit field gets the focus. focusedEditText passes over hidden and disabled fields,
    // so a new field also takes it when the focused one is out of use.
    if (kind == ControlKind::EditText && focusedEditText(w) == 0) setKeyboardFocus(window, id);
    return true;
}

// Removes the control together with what refers to it. Controls embedded in it stay alive and move
// to the top level, and a default or cancel role is cleared, so a later control with the same id
// does not inherit it.
void disposeControl(WindowNumber window, i16 id) {
    WindowRecord* w = findWindow(window);
    ControlRecord* c = findControl(w, id);
    if (!c) return;
    if (c->widget) {
        // It may be this control's own click that disposes it.
        c->widget->hide();
        c->widget->deleteLater();
    }
    for (auto& [otherId, other] : w->controls)
        if (other.container == id) other.container = 0;
    w->controls.erase(id);
    w->controlOrder.erase(std::remove(w->controlOrder.begin(), w->controlOrder.end(), id),
                          w->controlOrder.end());
    if (w->defaultButton == id) w->defaultButton = 0;
    if (w->cancelButton == id) w->cancelButton = 0;
}

bool controlExists(WindowNumber window, i16 id) {
    return control(window, id) != nullptr;
}

// An unknown control is also reported as UserPane; controlExists tells the two cases apart.
ControlKind getControlKind(WindowNumber window, i16 id) {
    ControlRecord* c = control(window, id);
    return c ? c->kind : ControlKind::UserPane;
}

// Container 0 moves the control to the top level. An unknown container, the control itself or a
// container inside it changes nothing. Only the record's link changes: the Qt parent and the rect
// stay as they were.
void embedControl(WindowNumber window, i16 id, i16 containerId) {
    WindowRecord* w = findWindow(window);
    ControlRecord* c = findControl(w, id);
    if (!c || id == containerId || (containerId != 0 && !findControl(w, containerId))) return;
    // No loops: the container must not sit inside the control.
    for (ControlRecord* up = findControl(w, containerId); up;
         up = up->container ? findControl(w, up->container) : nullptr)
        if (up->id == id) return;
    c->container = containerId;
    ControlRecord* g = findControl(w, containerId);
    if (g && g->kind == ControlKind::RadioGroup && c->kind == ControlKind::RadioButton) {
        // A radio that is already on becomes the group's choice and turns the others off. One that
        // is off follows the group: with a group value of 1, the first radio embedded is switched
        // on. selectRadio resets a position beyond the radios present to 0, so a higher group
        // value has to be set after they are embedded.
        if (c->value != 0) {
            std::vector<i16> radios = radiosOf(w, containerId);
            selectRadio(w, containerId,
                        static_cast<i32>(std::find(radios.begin(), radios.end(), id) - radios.begin()) + 1);
        } else if (g->value >= 1) {
            selectRadio(w, containerId, g->value);
        }
    }
    syncAllControls(w);
}

// Sets only the control's own flag; it stays unseen while one of its containers is hidden.
void showControl(WindowNumber window, i16 id) {
    WindowRecord* w = findWindow(window);
    if (ControlRecord* c = findControl(w, id)) {
        c->visible = true;
        syncAllControls(w);
    }
}

void hideControl(WindowNumber window, i16 id) {
    WindowRecord* w = findWindow(window);
    if (ControlRecord* c = findControl(w, id)) {
        c->visible = false;
        syncAllControls(w);
    }
}

bool isControlVisible(WindowNumber window, i16 id) {
    WindowRecord* w = findWindow(window);
    ControlRecord* c = findControl(w, id);
    return c && chainVisible(w, *c);
}

void enableControl(WindowNumber window, i16 id) {
    WindowRecord* w = findWindow(window);
    if (ControlRecord* c = findControl(w, id)) {
        c->enabled = true;
        syncAllControls(w);
    }
}

void disableControl(WindowNumber window, i16 id) {
    WindowRecord* w = findWindow(window);
    if (ControlRecord* c = findControl(w, id)) {
        c->enabled = false;
        syncAllControls(w);
    }
}

bool isControlEnabled(WindowNumber window, i16 id) {
    WindowRecord* w = findWindow(window);
    ControlRecord* c = findControl(w, id);
    return c && chainEnabled(w, *c);
}

void setControlTitle(WindowNumber window, i16 id, std::string_view title) {
    WindowRecord* w = findWindow(window);
    if (ControlRecord* c = findControl(w, id)) {
        c->title = std::string(title);
        syncControlWidget(w, *c);
    }
}

Str255 getControlTitle(WindowNumber window, i16 id) {
    WindowRecord* w = findWindow(window);
    ControlRecord* c = findControl(w, id);
    if (!c) return Str255();
    // Typed text is held by the widget, so it is copied into the record before the title is
    // returned.
    if (c->kind == ControlKind::EditText && c->widget)
        c->title = static_cast<QLineEdit*>(c->widget.data())->text().toStdString();
    return Str255(c->title);
}

// A group takes the position of the radio to choose, and a grouped radio set to non-zero becomes
// the group's choice: setting the third of three gives the group the value 3 and turns the other
// two off. No handler runs, because only controlHit delivers hits.
void setControlValue(WindowNumber window, i16 id, i32 value) {
    WindowRecord* w = findWindow(window);
    ControlRecord* c = findControl(w, id);
    if (!c) return;
    if (c->kind == ControlKind::RadioGroup) {
        selectRadio(w, id, value);
        return;
    }
    if (isRadioInGroup(w, *c)) {
        if (value != 0) {
            std::vector<i16> radios = radiosOf(w, c->container);
            selectRadio(w, c->container,
                        static_cast<i32>(std::find(radios.begin(), radios.end(), id) - radios.begin()) + 1);
            return;
        }
        ControlRecord* g = findControl(w, c->container);
        // Switching off the chosen radio leaves the group without a choice. Switching off one that
        // was already off must not disturb the group's value.
        if (c->value != 0 && g) g->value = 0;
    }
    c->value = clampValue(*c, value);
    syncControlWidget(w, *c);
}

i32 getControlValue(WindowNumber window, i16 id) {
    ControlRecord* c = control(window, id);
    return c ? c->value : 0;
}

// For kinds with a value range the value follows the bounds: with value 2, a new minimum of 5
// makes it 5. Lowering the minimum again does not bring the old value back, so bounds are best set
// before the value.
void setControlMinimum(WindowNumber window, i16 id, i32 minimum) {
    WindowRecord* w = findWindow(window);
    if (ControlRecord* c = findControl(w, id)) {
        c->minimum = minimum;
        c->value = clampValue(*c, c->value);
        syncControlWidget(w, *c);
    }
}

void setControlMaximum(WindowNumber window, i16 id, i32 maximum) {
    WindowRecord* w = findWindow(window);
    if (ControlRecord* c = findControl(w, id)) {
        c->maximum = maximum;
        c->value = clampValue(*c, c->value);
        syncControlWidget(w, *c);
    }
}

i32 getControlMinimum(WindowNumber window, i16 id) {
    ControlRecord* c = control(window, id);
    return c ? c->minimum : 0;
}

i32 getControlMaximum(WindowNumber window, i16 id) {
    ControlRecord* c = control(window, id);
    return c ? c->maximum : 0;
}

void moveControl(WindowNumber window, i16 id, const Rect& rect) {
    WindowRecord* w = findWindow(window);
    if (ControlRecord* c = findControl(w, id)) {
        c->rect = rect;
        syncControlWidget(w, *c);
    }
}

Rect getControlRect(WindowNumber window, i16 id) {
    ControlRecord* c = control(window, id);
    return c ? c->rect : Rect{};
}

void setControlFontStyle(WindowNumber window, i16 id, const ControlFontStyleRec& style) {
    WindowRecord* w = findWindow(window);
    if (ControlRecord* c = findControl(w, id)) {
        c->style = style;
        syncControlWidget(w, *c);
    }
}

// Copies the item texts, so later changes to the menu reach the popup only through another call.
// The value is kept; if it lies beyond the new count, the popup shows no choice.
void setControlPopupMenu(WindowNumber window, i16 id, i16 menuId) {
    WindowRecord* w = findWindow(window);
    ControlRecord* c = findControl(w, id);
    if (!c) return;
    c->items.clear();
    i16 count = countMenuItems(menuId);
    for (i16 i = 1; i <= count; ++i)
        c->items.push_back(getMenuItemText(menuId, i).str());
    c->minimum = 1;
    c->maximum = count;
    syncControlWidget(w, *c);
}

void setPopupItems(WindowNumber window, i16 id, const std::string_view* items, int count) {
    WindowRecord* w = findWindow(window);
    ControlRecord* c = findControl(w, id);
    if (!c) return;
    c->items.clear();
    // The texts are copied into the record, so the caller's array has to last only for this call.
    for (int i = 0; i < count; ++i)
        c->items.emplace_back(items[i]);
    c->minimum = 1;
    c->maximum = count;
    syncControlWidget(w, *c);
}

void setTabTitles(WindowNumber window, i16 id, const std::string_view* titles, int count) {
    WindowRecord* w = findWindow(window);
    ControlRecord* c = findControl(w, id);
    if (!c) return;
    c->items.clear();
    for (int i = 0; i < count; ++i)
        c->items.emplace_back(titles[i]);
    c->minimum = 1;
    c->maximum = count;
    // A value below 1 becomes 1 as soon as there are tabs, so a new tab control starts on its
    // first tab.
    if (c->value < 1 && count > 0) c->value = 1;
    syncControlWidget(w, *c);
}

// The focus is recorded in a property on the edit fields as well as given to Qt, and the lookups
// read the property, so their answer does not depend on the window being active. An id that is no
// edit field, such as 0, clears the property on all of them.
void setKeyboardFocus(WindowNumber window, i16 id) {
    WindowRecord* w = findWindow(window);
    if (!w) return;
    for (auto& [otherId, c] : w->controls)
        if (c.kind == ControlKind::EditText && c.widget) c.widget->setProperty("qzzFocus", otherId == id);
    ControlRecord* c = findControl(w, id);
    if (c && c->kind == ControlKind::EditText && c->widget) c->widget->setFocus(Qt::OtherFocusReason);
}

i16 getKeyboardFocus(WindowNumber window) {
    return focusedEditText(findWindow(window));
}

// A hidden or disabled field keeps its mark but is not reported, and it counts again once it is
// back in use. The result is 0 when no field qualifies.
i16 focusedEditText(WindowRecord* w) {
    if (!w) return 0;
    for (i16 id : w->controlOrder) {
        ControlRecord* c = findControl(w, id);
        if (c && c->kind == ControlKind::EditText && c->widget && c->widget->property("qzzFocus").toBool() &&
            chainVisible(w, *c) && chainEnabled(w, *c))
            return id;
    }
    return 0;
}

// The id must be that of an edit field, because the widget is cast to QLineEdit without a check of
// the kind.
void typeIntoEditText(WindowRecord* w, i16 id, u8 charCode, std::string_view utf8) {
    ControlRecord* c = findControl(w, id);
    if (!c || !c->widget) return;
    auto* e = static_cast<QLineEdit*>(c->widget.data());
    switch (charCode) {
    case kBackspaceChar:
        e->backspace();
        break;
    case kDeleteChar:
        e->del();
        break;
    case kLeftArrowChar:
        e->cursorBackward(false);
        break;
    case kRightArrowChar:
        e->cursorForward(false);
        break;
    default:
        // Codes below 32 are control characters and are not inserted. Without the cast, the first
        // byte of a non-ASCII character would be negative where char is signed and would be
        // refused as well.
        if (!utf8.empty() && static_cast<u8>(utf8[0]) >= 32) e->insert(toQString(utf8));
        break;
    }
    // Keeping the record in step lets the next sync find the same text and leave the cursor where
    // it is.
    c->title = e->text().toStdString();
}

void setControlHitHandler(WindowNumber window, i16 id, ControlHitProc handler) {
    if (ControlRecord* c = control(window, id)) c->hitHandler = handler;
}

// Changes only the pressed look, not the value, and no handler runs. Controls that are not buttons
// are ignored, and the next sync of a push or bevel button sets the look from its value again.
void setControlHilite(WindowNumber window, i16 id, bool pressed) {
    WindowRecord* w = findWindow(window);
    ControlRecord* c = findControl(w, id);
    if (!c || !c->widget) return;
    if (auto* b = qobject_cast<QAbstractButton*>(c->widget.data())) b->setDown(pressed);
}

// Searches from the newest control to the oldest, so the later of two overlapping ones wins.
// Panes, groups, boxes and static texts are skipped, since they would cover the controls within
// their area. A disabled control is still returned, so it shields what lies under it, and
// controlHit then ignores the click.
i16 controlAtPoint(WindowRecord* w, Point local) {
    if (!w) return 0;
    for (auto it = w->controlOrder.rbegin(); it != w->controlOrder.rend(); ++it) {
        ControlRecord* c = findControl(w, *it);
        if (!c || c->kind == ControlKind::UserPane || c->kind == ControlKind::RadioGroup ||
            c->kind == ControlKind::GroupBox || c->kind == ControlKind::StaticText)
            continue;
        if (ptInRect(local, c->rect) && chainVisible(w, *c)) return c->id;
    }
    return 0;
}

// The common path for clicks on widgets and for hits made by the program, which set injected. A
// handler may dispose of the control or close the window, so w and c must not be used after one
// has run; what is passed on is the window number and the id.
void controlHit(WindowRecord* w, i16 id, i32 part, bool injected) {
    ControlRecord* c = findControl(w, id);
    if (!c || !chainVisible(w, *c) || !chainEnabled(w, *c)) return;
    WindowNumber window = w->number;
    // 1. The control's own behaviour.
    switch (c->kind) {
    case ControlKind::CheckBox:
        break; // the program toggles it
    case ControlKind::AutoToggleCheckBox:
        // Any non-zero value goes to 0, so a click on a mixed box with value 2 clears it.
        c->value = c->value == 0 ? 1 : 0;
        break;
    case ControlKind::RadioButton:
        // A radio outside a group keeps its value here; its handler has to set it.
        if (isRadioInGroup(w, *c)) {
            std::vector<i16> radios = radiosOf(w, c->container);
            selectRadio(w, c->container,
                        static_cast<i32>(std::find(radios.begin(), radios.end(), id) - radios.begin()) + 1);
        }
        break;
    case ControlKind::Popup:
    case ControlKind::Tabs:
        // Part is the 1-based item. pressControl sends part 0, which names no item, so for popups
        // and tabs its hit ends here and no handler is called.
        if (part >= 1 && part <= static_cast<i32>(c->items.size()))
            c->value = part;
        else if (injected)
            return;
        break;
    case ControlKind::Slider:
        c->value = clampValue(*c, part);
        break;
    default:
        break;
    }
    // Qt has already flipped a clicked check box or radio by itself. This puts the widget back to
    // the record's value, so a plain CheckBox looks unchanged until the program sets it.
    syncControlWidget(w, *c);
    // 2. Its own hit handler, the window's command handler, else the dialog slot.
    if (c->hitHandler) {
        c->hitHandler(window, id);
    } else if (c->command != 0 && w->commandHandler && w->commandHandler(c->command, w->commandUserData)) {
        // handled
    } else {
        // A command that the window's handler turns down by returning false also arrives here, as
        // an ordinary control hit.
        deliverDialogEvent(kEventControlHit, id, part, window);
    }
    // The loop rests a moment after a hit so that a button's pressed look can be seen.
    std::this_thread::sleep_for(std::chrono::milliseconds(8));
}

// Plays a click for the user: the button looks pressed for 60 ms, during which the call blocks,
// and then the normal hit follows. Hidden and disabled controls do nothing.
void pressControl(WindowRecord* w, i16 id) {
    ControlRecord* c = findControl(w, id);
    if (!c || !chainVisible(w, *c) || !chainEnabled(w, *c)) return;
    WindowNumber window = w->number;
    setControlHilite(window, id, true);
    flushWindow(window);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    setControlHilite(window, id, false);
    // The window is looked up again by its number, so one that has been closed in the meantime
    // gets no hit.
    if (WindowRecord* again = findWindow(window)) controlHit(again, id, 0, true);
}

void setWindowDefaultButton(WindowNumber window, i16 id) {
    WindowRecord* w = findWindow(window);
    if (!w) return;
    w->defaultButton = id;
    // The old default button has to lose its look as well as the new one gain it, so the whole
    // window is synced.
    syncAllControls(w);
}

void setWindowCancelButton(WindowNumber window, i16 id) {
    if (WindowRecord* w = findWindow(window)) w->cancelButton = id;
}

// A command of 0 means none, and controlHit then goes straight to the dialog event. A control's
// own hit handler takes precedence over its command.
void setControlCommandId(WindowNumber window, i16 id, uint32_t command) {
    if (ControlRecord* c = control(window, id)) c->command = command;
}

uint32_t getControlCommandId(WindowNumber window, i16 id) {
    ControlRecord* c = control(window, id);
    return c ? c->command : 0;
}

// Each window holds one handler with its user data, so a second call replaces the first. The
// pointer is only stored, so the caller keeps the data alive while the handler is installed.
void installWindowCommandHandler(WindowNumber window, CommandHandlerProc handler, void* userData) {
    if (WindowRecord* w = findWindow(window)) {
        w->commandHandler = handler;
        w->commandUserData = userData;
    }
}

void removeWindowCommandHandler(WindowNumber window) {
    installWindowCommandHandler(window, nullptr, nullptr);
}
