/*
 * Builds the window in which database objects are picked and keeps its widgets in step with
 * logic_, which makes the decisions. For most user actions Take copies the widget values into
 * logic_->fields, one logic_ handler works on them, and Show writes the resulting state back to
 * the widgets. The rows of the object list go another way: logic_ writes them itself through the
 * QtObjectList adapter. syncing_ is set while code rather than the user changes widgets, so that
 * signals raised by those changes are ignored. Widgets are found by id through binder_, so each
 * must be bound before it is looked up.
 */
#include "extract/qt/object_selection_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/commands/help_service.h"
#include "foundation/connection/server_connection.h"
#include "foundation/qt/app_dialogs.h"
#include "foundation/qt/dialog_help.h"
#include "foundation/qt/qt_text.h"
#include "ui/field_look.h"
#include "ui/tab_stops.h"

using namespace selection_ids;

// The object list box: extended selection, one tab stop, texts measured in
// the list's font.
class QtObjectList : public ObjectListControl, public TextMeasure {
public:
    // The list widget is borrowed: it belongs to the dialog's widget tree, and the adapter never
    // deletes it.
    explicit QtObjectList(QListWidget* list) : list_(list) {}
    void Reset() override { list_->clear(); }
    // Rows are appended, so the row numbers used by Mark follow the order of the AddLine calls
    // since the last Reset.
    bool AddLine(const std::string& text) override {
        list_->addItem(ToQt(text));
        return true;
    }
    void MarkAll(bool selected) override {
        if (selected)
            list_->selectAll();
        else
            list_->clearSelection();
    }
    // item() gives null for a row outside the list, so such a number is ignored.
    void Mark(int32_t row, bool selected) override {
        if (QListWidgetItem* item = list_->item(row)) item->setSelected(selected);
    }
    // The flag is turned round for Qt, which asks whether updates are enabled. Calls do not nest:
    // one call with false resumes drawing however many suspended it.
    void SuspendDrawing(bool suspended) override { list_->setUpdatesEnabled(!suspended); }
    void ScrollToTop() override { list_->scrollToTop(); }
    // The limit comes in dialog units and is converted with the list as reference, so both sides
    // are in pixels. A text exactly as wide as the limit still fits.
    bool Fits(const std::string& text, int32_t dialogUnits) const override {
        return QFontMetrics(list_->font()).horizontalAdvance(ToQt(text)) <=
               DialogUnitsToPixels(list_, dialogUnits);
    }

private:
    QListWidget* list_;
};

namespace {

// The position in this table is the kind number, so the order must stay that of the kinds in the
// logic: entry 3 labels kindBoxes[3], the box for tables.
const char* const kKindBoxTexts[kKindCount] = {
    "&Rules", "&Default Values",    "&User Data Types", "Ta&bles",         "&Keys",        "&Indexes",
    "&Views", "&Stored Procedures", "&Triggers",        "Users / &Groups", "&Permissions", "User M&essages"};

// A state other than kAll or kPartial is shown as an empty box.
Qt::CheckState ToCheckState(int32_t state) {
    return state == CObjectSelection::kAll       ? Qt::Checked
           : state == CObjectSelection::kPartial ? Qt::PartiallyChecked
                                                 : Qt::Unchecked;
}

}  // namespace

CObjectSelectionDialog::CObjectSelectionDialog(CServerConnection* connection,
                                               const CObjectSelection& selection, int32_t listMode,
                                               QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("SQL Object Selection"));
    objects = new QListWidget;
    objects->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The order matters: the adapter needs the list widget, and the logic needs the adapter. In
    // the class list_ is declared before logic_, so the logic is destroyed first and never
    // outlives the adapter it works through.
    list_ = std::make_unique<QtObjectList>(objects);
    // The adapter is passed twice, once as the list to fill and once as the means to measure
    // texts.
    logic_ = std::make_unique<CObjectSelectionLogic>(connection, selection, listMode, *list_, list_.get());

    auto bind = [this](int32_t id, QWidget* widget) {
        binder_.Bind(id, widget);
        return widget;
    };
    // The widgets are made without a parent; they get one when the layout holding them is
    // installed on the dialog, which then deletes them.
    auto check = [&](int32_t id, const char* text) {
        auto* box = new QCheckBox(QString::fromUtf8(text));
        bind(id, box);
        return box;
    };
    auto label = [&](int32_t id, const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text));
        bind(id, l);
        return l;
    };

    // Kinds.
    auto* kinds = new QGridLayout;
    for (int32_t kind = 0; kind < kKindCount; ++kind) {
        kindBoxes[kind] = check(kFirstKindBox + kind, kKindBoxTexts[kind]);
        // Needed so that a box can show grey when only part of a kind is selected.
        kindBoxes[kind]->setTristate(true);
        // Six kinds go in each column: kind 8, "&Triggers", lands in row 8 % 6 = 2, column 8 / 6 =
        // 1. The "&All" and "&None" boxes then take row 6, below both columns.
        kinds->addWidget(kindBoxes[kind], kind % 6, kind / 6);
    }
    auto* allKinds = check(kAllKinds, "&All");
    auto* noKinds = check(kNoKinds, "&None");
    kinds->addWidget(allKinds, 6, 0);
    kinds->addWidget(noKinds, 6, 1);

    // Filter.
    typeCombo = new QComboBox;
    bind(kTypeCombo, typeCombo);
    owner = new QComboBox;
    bind(kOwner, owner);
    dateFrom = new QLineEdit;
    bind(kDateFrom, dateFrom);
    dateTo = new QLineEdit;
    bind(kDateTo, dateTo);
    namePattern = new QLineEdit;
    bind(kNamePattern, namePattern);
    auto* filter = new QGridLayout;
    QLabel* typeLabel = label(kTypeLabel, "Ob&ject Type");
    // A label cannot take the focus itself; the buddy makes its mnemonic move to the combo box.
    typeLabel->setBuddy(typeCombo);
    filter->addWidget(typeLabel, 0, 0);
    filter->addWidget(typeCombo, 0, 1, 1, 4);
    filter->addWidget(check(kNoFilter, "No &Filter"), 1, 0, 1, 5);
    filter->addWidget(check(kDateMask, "&Creation Date Mask"), 2, 0);
    filter->addWidget(label(kBetween, "between "), 2, 1);
    filter->addWidget(dateFrom, 2, 2);
    filter->addWidget(label(kAnd, "and"), 2, 3);
    filter->addWidget(dateTo, 2, 4);
    filter->addWidget(check(kOwnerMask, "O&wner Mask"), 3, 0);
    filter->addWidget(label(kOwnerLabel, "select objects where owner ="), 3, 1, 1, 2);
    filter->addWidget(owner, 3, 3, 1, 2);
    filter->addWidget(check(kNameMask, "Na&me Mask"), 4, 0);
    filter->addWidget(label(kNameLabel, "select objects where name like"), 4, 1, 1, 2);
    filter->addWidget(namePattern, 4, 3, 1, 2);
    filter->addWidget(check(kConsiderTables, "Consider Table Se&lection"), 5, 0, 1, 2);
    filter->addWidget(check(kApplyToArchives, "App&ly Filter to Archives"), 5, 2, 1, 3);
    filter->addWidget(check(kShowArchives, "S&how Archived Versions (TXMM)"), 6, 0, 1, 3);
    updateButton = new QPushButton(QStringLiteral("Update"));
    bind(kUpdate, updateButton);
    filter->addWidget(updateButton, 6, 4);

    // Objects.
    SetTabStops(objects, {107});
    auto* headings = new QHBoxLayout;
    QLabel* nameHeading = label(kNameHeading, "&Object Name");
    nameHeading->setBuddy(objects);
    headings->addWidget(nameHeading);
    headings->addWidget(label(kDateHeading, "Date"));
    auto* counts = new QHBoxLayout;
    counts->addWidget(label(kCountLabel, "Count:"));
    counts->addWidget(label(kDbLabel, "Db"));
    counts->addWidget(label(kDbCount, "0"));
    counts->addWidget(label(kLstLabel, "Lst"));
    counts->addWidget(label(kLstCount, "0"));
    counts->addWidget(label(kSelLabel, "Sel"));
    counts->addWidget(label(kSelCount, "0"));
    auto* allObjects = check(kAllObjects, "All");
    auto* noObjects = check(kNoObjects, "None");
    counts->addWidget(allObjects);
    counts->addWidget(noObjects);
    auto* archive = new QLineEdit;
    ShowReadOnly(archive);
    bind(kArchiveText, archive);
    bind(kObjectList, objects);
    // The list has no signal for losing the focus, so the dialog watches its events in
    // eventFilter.
    objects->installEventFilter(this);

    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    okButton = buttons->button(QDialogButtonBox::Ok);
    bind(kOk, okButton);
    helpButton = buttons->button(QDialogButtonBox::Help);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* left = new QVBoxLayout;
    left->addLayout(kinds);
    left->addLayout(filter);
    auto* right = new QVBoxLayout;
    right->addLayout(headings);
    right->addWidget(objects);
    right->addLayout(counts);
    right->addWidget(archive);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);

    // Wiring: every handler between Take and Show.
    for (int32_t kind = 0; kind < kKindCount; ++kind) {
        connect(kindBoxes[kind], &QCheckBox::clicked, this, [this, kind] {
            // Qt has already changed the box when this runs; an empty three-state box, for
            // instance, has gone to grey. That is harmless because Take does not read the kind
            // boxes: the next state is worked out from the old one in fields, and Show overwrites
            // what Qt displayed.
            Handle([this, kind] {
                // The box shows the kind's state; a click moves it the
                // program's way, never to grey.
                logic_->fields.kindBoxes[kind] =
                    CObjectSelectionLogic::ClickedBoxState(logic_->fields.kindBoxes[kind]);
                logic_->OnKindBox(kind);
            });
        });
    }
    connect(allKinds, &QCheckBox::clicked, this, [this] { Handle([this] { logic_->OnAllKinds(); }); });
    connect(noKinds, &QCheckBox::clicked, this, [this] { Handle([this] { logic_->OnNoKinds(); }); });
    // activated comes only from a choice by the user, so refilling the combo box in Show does not
    // lead back here.
    connect(typeCombo, &QComboBox::activated, this,
            [this](int index) { Handle([this, index] { logic_->OnObjectType(index); }); });
    for (int32_t id : {kDateMask, kOwnerMask, kNameMask}) {
        connect(static_cast<QCheckBox*>(binder_.Widget(id)), &QCheckBox::clicked, this, [this, id](bool on) {
            Handle([this, id] { logic_->OnMask(id); });
            // The focus moves after Handle, once Show has applied the control states that belong
            // to the new mask. It moves only when the mask was switched on, to the field that
            // needs filling in.
            if (on) binder_.Focus(id == kDateMask ? kDateFrom : id == kOwnerMask ? kOwner : kNamePattern);
        });
    }
    connect(static_cast<QCheckBox*>(binder_.Widget(kNoFilter)), &QCheckBox::clicked, this,
            [this] { Handle([this] { logic_->OnNoFilter(); }); });
    // One handler serves signals that carry a text, an index or a check state, since Qt lets a
    // slot ignore arguments. textEdited reports typing only, so the setText calls in Show do not
    // raise it.
    auto edited = [this] {
        if (!syncing_) Handle([this] { logic_->OnFilterEdit(); });
    };
    connect(dateFrom, &QLineEdit::textEdited, this, edited);
    connect(dateTo, &QLineEdit::textEdited, this, edited);
    connect(namePattern, &QLineEdit::textEdited, this, edited);
    connect(owner, &QComboBox::activated, this, edited);
    connect(static_cast<QCheckBox*>(binder_.Widget(kApplyToArchives)), &QCheckBox::clicked, this, edited);
    connect(updateButton, &QPushButton::clicked, this, [this] { Handle([this] { logic_->OnUpdate(); }); });
    // Unlike the signals used above, this one is also raised when code changes the selection, so
    // without the syncing_ test each row the logic marks would start the handler again.
    connect(objects, &QListWidget::itemSelectionChanged, this, [this] {
        if (syncing_) return;
        std::vector<bool> marks;
        for (int row = 0; row < objects->count(); ++row) marks.push_back(objects->item(row)->isSelected());
        // marks has one entry per row, at the index of that row. currentRow() is -1 when no row is
        // current.
        logic_->OnListSelection(marks, objects->currentRow());
        Show();
    });
    connect(allObjects, &QCheckBox::clicked, this, [this] { Handle([this] { logic_->OnAllObjects(); }); });
    connect(noObjects, &QCheckBox::clicked, this, [this] { Handle([this] { logic_->OnNoObjects(); }); });
    connect(static_cast<QCheckBox*>(binder_.Widget(kShowArchives)), &QCheckBox::clicked, this,
            [this] { Handle([this] { logic_->OnShowArchives(); }); });
    connect(static_cast<QCheckBox*>(binder_.Widget(kConsiderTables)), &QCheckBox::clicked, this,
            [this] { Handle([this] { logic_->OnConsiderTables(); }); });

    // Initialise may fill and mark the list through the adapter while the selection signal is
    // already connected, so the flag has to be up. Show then gives the widgets their first values.
    syncing_ = true;
    logic_->Initialise();
    syncing_ = false;
    Show();
    AttachHelp(this, helpButton, help::kObjectSelection);
    CentreOver(this, parent);
}

// Defined here and not in the header, where QtObjectList is only declared: destroying the
// unique_ptr needs the full type.
CObjectSelectionDialog::~CObjectSelectionDialog() = default;

// Take comes first because Show overwrites the widgets from fields, and anything typed but not
// taken in would be lost. The flag covers the handler itself, which can change the list through
// the adapter.
template <typename F>
void CObjectSelectionDialog::Handle(F&& handler) {
    Take();
    syncing_ = true;
    handler();
    syncing_ = false;
    Show();
}

// Reads only the values the user sets directly. The kind boxes and the All and None boxes are left
// out, because their state in fields is decided by the logic and a click merely triggers its
// handler.
void CObjectSelectionDialog::Take() {
    auto checked = [this](int32_t id) {
        return static_cast<QCheckBox*>(binder_.Widget(id))->isChecked() ? 1 : 0;
    };
    CObjectSelectionLogic::Fields& f = logic_->fields;
    f.noFilter = checked(kNoFilter);
    f.dateMask = checked(kDateMask);
    f.ownerMask = checked(kOwnerMask);
    f.nameMask = checked(kNameMask);
    f.considerTables = checked(kConsiderTables);
    f.applyToArchives = checked(kApplyToArchives);
    f.showArchives = checked(kShowArchives);
    f.dateFrom = FromQt(dateFrom->text());
    f.dateTo = FromQt(dateTo->text());
    f.owner = FromQt(owner->currentText());
    f.namePattern = FromQt(namePattern->text());
}

// Raises syncing_ itself, as the list selection handler and eventFilter call it without going
// through Handle. It must not be called in the middle of a handler, since it leaves the flag down
// at the end.
void CObjectSelectionDialog::Show() {
    syncing_ = true;
    const CObjectSelectionLogic::Fields& f = logic_->fields;
    auto setCheck = [this](int32_t id, int32_t on) {
        static_cast<QCheckBox*>(binder_.Widget(id))->setChecked(on != 0);
    };
    for (int32_t kind = 0; kind < kKindCount; ++kind)
        kindBoxes[kind]->setCheckState(ToCheckState(f.kindBoxes[kind]));
    setCheck(kAllKinds, f.allKinds);
    setCheck(kNoKinds, f.noKinds);
    setCheck(kNoFilter, f.noFilter);
    setCheck(kDateMask, f.dateMask);
    setCheck(kOwnerMask, f.ownerMask);
    setCheck(kNameMask, f.nameMask);
    setCheck(kConsiderTables, f.considerTables);
    setCheck(kApplyToArchives, f.applyToArchives);
    setCheck(kShowArchives, f.showArchives);
    setCheck(kAllObjects, f.allObjects);
    setCheck(kNoObjects, f.noObjects);
    dateFrom->setText(ToQt(f.dateFrom));
    dateTo->setText(ToQt(f.dateTo));
    namePattern->setText(ToQt(f.namePattern));
    // Clearing the combo box loses the current choice, so it is looked up again by its text in
    // f.owner. If that owner is no longer among the items, findText gives -1 and the box shows no
    // choice.
    owner->clear();
    for (const std::string& name : logic_->ownerItems) owner->addItem(ToQt(name));
    owner->setCurrentIndex(owner->findText(ToQt(f.owner)));
    typeCombo->clear();
    // The items follow the order of comboKinds, so the index later passed to OnObjectType is a
    // position in that list and not a kind number; the kind is kept as item data.
    for (int32_t kind : logic_->comboKinds)
        typeCombo->addItem(ToQt(CObjectSelectionLogic::KindName(kind)), kind);
    typeCombo->setCurrentIndex(logic_->comboIndex);
    static_cast<QLabel*>(binder_.Widget(kDbCount))->setText(ToQt(f.dbCount));
    static_cast<QLabel*>(binder_.Widget(kLstCount))->setText(ToQt(f.lstCount));
    static_cast<QLabel*>(binder_.Widget(kSelCount))->setText(ToQt(f.selCount));
    static_cast<QLineEdit*>(binder_.Widget(kArchiveText))->setText(ToQt(f.archiveText));
    binder_.Apply(logic_->controls);
    // Enter presses the default button. The two calls take opposite values, so either OK or Update
    // has that role.
    okButton->setDefault(!logic_->updateIsDefault);
    updateButton->setDefault(logic_->updateIsDefault);
    syncing_ = false;
}

// Only looks on: the event is passed to the base class in any case, so the list still handles its
// own loss of focus.
bool CObjectSelectionDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == objects && event->type() == QEvent::FocusOut && logic_) {
        logic_->OnListFocusLost();
        Show();
    }
    return QDialog::eventFilter(watched, event);
}

// The fields are taken in once more so that Ok() judges what the widgets hold now. When it returns
// false the base accept() is skipped and the dialog stays open.
void CObjectSelectionDialog::accept() {
    Take();
    if (logic_->Ok()) QDialog::accept();
}
