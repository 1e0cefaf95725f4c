/*
 * Builds the welcome, text file and Install Menu pages on top of CSetupPage. Constructors only
 * create and place the controls. What depends on files or on the state of the installation happens
 * in Prepare, which must run before exec and may end the page with a result other than 0. Controls
 * go into the column of Content(), either directly through AddText or in a nested layout filled
 * with MakeText labels.
 */
#include "setup/qt/pages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "cubeanim/cubeanim.h"
#include "setup/core/wizard.h"
#include "setup/qt/pictures.h"

namespace setup {

namespace {

// The cube of a page; none in safe mode.
CCubeControl* PageCube(const CSetupApp& app, QWidget* parent, const QString& text) {
    // Callers must take null as a normal result: it comes back in safe mode and also when
    // CreateCubeControl gives no control.
    if (app.safeMode) return nullptr;
    CCubeControl* cube = CreateCubeControl(parent);
    if (cube != nullptr) {
        cube->SetTimerText(text);
        cube->setFixedSize(96, 96);
    }
    return cube;
}

QPushButton* PictureButton(QWidget* parent, const QString& name, const QPixmap& up) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setIcon(QIcon(up));
    button->setIconSize(up.size());
    // Leaves 3 px around the picture on each side: a 52 by 52 picture gives a button of 58 by 58.
    button->setFixedSize(up.size() + QSize(6, 6));
    button->setFlat(true);
    return button;
}

}  // namespace

// Stacks an intro row, the contact grid and two closing texts. The stretch of 1 gives the intro
// the spare width, so the cube, if there is one, keeps to the right edge.
CWelcomePage::CWelcomePage(CSetupApp& app, QWidget* owner)
    : CSetupPage(app, owner, QStringLiteral("Welcome")) {
    auto* top = new QHBoxLayout;
    auto* intro =
        new QLabel(QStringLiteral("This program will install KELM TESSERA on your computer."), Content());
    intro->setWordWrap(true);
    top->addWidget(intro, 1);
    cube_ = PageCube(app, Content(), QStringLiteral("100"));
    if (cube_ != nullptr) top->addWidget(cube_);
    // The cast holds because CSetupPage gives Content() a QVBoxLayout. It is needed since QLayout
    // itself has no addLayout, so another layout type there would break these pages.
    static_cast<QVBoxLayout*>(Content()->layout())->addLayout(top);

    // The contact block: two offices side by side.
    auto* contacts = new QGridLayout;
    const QString regions[2] = {QStringLiteral("Europe"), QStringLiteral("North America")};
    const QString offices[2] = {QStringLiteral("Kelm Tessera Europe"), QStringLiteral("Kelm Tessera Inc.")};
    const QString lines[2] = {
        QStringLiteral(
            "12 Harbour Lane\n4410 Westmere\nPhone +00 555 0100\nFax +00 555 0101\nsupport@example.org"),
        QStringLiteral(
            "800 Cedar Road\nSpringvale 00000\nPhone +00 555 0200\nFax +00 555 0201\nhelp@example.org")};
    // Each office fills one column: region in row 0, name in row 1, address in row 2. The shared
    // rows keep the two blocks level even when a text wraps.
    for (int column = 0; column < 2; ++column) {
        QLabel* region = MakeText(regions[column], true);
        QLabel* office = MakeText(offices[column], true);
        QLabel* address = MakeText(lines[column]);
        contacts->addWidget(region, 0, column);
        contacts->addWidget(office, 1, column);
        contacts->addWidget(address, 2, column);
    }
    static_cast<QVBoxLayout*>(Content()->layout())->addLayout(contacts);
    AddText(QStringLiteral("www.example.org - Kelm Tessera holds the rights to this program."));
    AddText(
        QStringLiteral("This program is protected by copyright law. Copying or distributing it, or any part "
                       "of it, without permission is forbidden."));
    // Disabling the button does not stop Escape, which goes through reject() and still ends this
    // page with kResultBack. Whoever runs the page has to expect that result.
    BackButton()->setEnabled(false);
}

// The title joins the column already in the initialiser list and the text box at the end of the
// body. A derived constructor that calls AddText afterwards therefore puts its text below both, as
// the license page does. The box stays empty until Prepare fills it.
CTextFilePage::CTextFilePage(CSetupApp& app, QWidget* owner, const QString& caption, const QString& title,
                             const PageTextFile& file)
    : CSetupPage(app, owner, caption),
      file_(file),
      title_(AddText(title)),
      text_(new QPlainTextEdit(Content())) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(20);
    font.setBold(true);
    title_->setFont(font);
    text_->setReadOnly(true);
    QPalette palette = text_->palette();
    // White is set by hand so that the box does not take its background from the system's palette.
    palette.setColor(QPalette::Base, Qt::white);
    text_->setPalette(palette);
    Content()->layout()->addWidget(text_);
}

// Gets the text through LoadPageText, which may use the chooser to ask for a folder. Without a
// text there is nothing to show, so the page ends with kResultExit and exec is not reached.
int CTextFilePage::Prepare(FolderChooserRunner& chooser) {
    const std::optional<std::string> text = LoadPageText(App(), file_, chooser);
    if (!text) return kResultExit;
    // The length is passed along, so the conversion does not stop at a zero byte in the file.
    text_->setPlainText(QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size())));
    text_->moveCursor(QTextCursor::Start);
    // With the focus in the text box, the keyboard scrolls the text as soon as the page is up.
    text_->setFocus();
    return 0;
}

CLicensePage::CLicensePage(CSetupApp& app, QWidget* owner)
    : CTextFilePage(app, owner, QStringLiteral("Software License Agreement"),
                    QStringLiteral("Gantry License Agreement"), kLicenseFile) {
    AddText(QStringLiteral("To install Kelm Tessera you must accept this agreement"));
}

CInfoTextPage::CInfoTextPage(CSetupApp& app, QWidget* owner)
    : CTextFilePage(app, owner, QStringLiteral("Informations"), QStringLiteral("Informations"),
                    kInformationFile) {}

// Offers the two kinds of install as picture buttons that end the page with their own results.
// Which of them can be used is not known here; Prepare sets that.
CInstallMenuPage::CInstallMenuPage(CSetupApp& app, QWidget* owner)
    : CSetupPage(app, owner, QStringLiteral("Install Menu")) {
    AddText(QStringLiteral("Please select the components that you want to install"), true);
    auto* grid = new QGridLayout;
    full_ = PictureButton(Content(), QStringLiteral("COMPLET"), FullInstallPicture(false));
    workstation_ = PictureButton(Content(), QStringLiteral("CLIENT"), WorkstationPicture(false));
    fullText_ = MakeText(QStringLiteral("Full install"), true);
    fullDetail_ = MakeText(QStringLiteral("Install quickly  Gantry to a local or network drive."));
    workstationText_ = MakeText(QStringLiteral("Workstation install"), true);
    workstationDetail_ = MakeText(
        QStringLiteral("Create a program group and copy system files to your local workstation for running "
                       "Kelm Tessera from a network drive. (Option only availible after network "
                       "installation.)"));
    // The picture spans the two rows of its heading and detail text, so the full install takes
    // rows 0 and 1 and the workstation install rows 2 and 3. The cube spans all four rows in
    // column 2.
    grid->addWidget(full_, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(fullText_, 0, 1);
    grid->addWidget(fullDetail_, 1, 1);
    grid->addWidget(workstation_, 2, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(workstationText_, 2, 1);
    grid->addWidget(workstationDetail_, 3, 1);
    cube_ = PageCube(app, Content(), QStringLiteral("\"100\""));
    if (cube_ != nullptr) grid->addWidget(cube_, 0, 2, 4, 1, Qt::AlignCenter);
    static_cast<QVBoxLayout*>(Content()->layout())->addLayout(grid);
    connect(full_, &QPushButton::clicked, this, [this] { done(kResultFullInstall); });
    connect(workstation_, &QPushButton::clicked, this, [this] { done(kResultWorkstationInstall); });
    // Next would end the page with kResultNext, which names no kind of install, so it is switched
    // off and is no longer the button that Enter presses.
    NextButton()->setEnabled(false);
    NextButton()->setDefault(false);
}

// Asks PrepareInstallMenu what can be offered and passes its endResult on: 0 shows the page,
// anything else ends it at once.
int CInstallMenuPage::Prepare(FolderChooserRunner& chooser) {
    const InstallMenuOffer offer = PrepareInstallMenu(App(), chooser);
    // The button and its two labels change together, so a choice that is not offered is greyed as
    // a whole.
    for (QWidget* w :
         {static_cast<QWidget*>(full_), static_cast<QWidget*>(fullText_), static_cast<QWidget*>(fullDetail_)})
        w->setEnabled(offer.fullInstall);
    for (QWidget* w : {static_cast<QWidget*>(workstation_), static_cast<QWidget*>(workstationText_),
                       static_cast<QWidget*>(workstationDetail_)})
        w->setEnabled(offer.workstationInstall);
    return offer.endResult;
}

}  // namespace setup
