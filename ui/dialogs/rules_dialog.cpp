/*
 * Edits the game's rule switches on four tabbed pages and hands the result to a callback on OK.
 * Each control is created with an object name. ControlRules and SetControls walk RuleSwitches and
 * look each control up by that name, so every switch's Control name must match a check box (for a
 * flag) or a button group created here. While a game is in progress every control is disabled and
 * a red warning shows. The last tab viewed is remembered across openings of the dialog.
 */
#include "ui/dialogs/rules_dialog.h"

#include "engine/game.h"
#include "ui/dialogs/title_room.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarvelo {

// This value is shared by every instance and updated on each tab change. A dialog opened without a
// valid page shows this tab.
int TfmRules::lastPage_ = TfmRules::PageDiscardPile;

namespace {
// The page gets a layout holding one group box with its own vertical layout, and a stretch below
// it so the options pack to the top. Callers add their controls to group->layout().
QGroupBox* Group(const QString& title, QWidget* page) {
  auto* group = new QGroupBox(title, page);
  new QVBoxLayout(group);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(group);
  layout->addStretch();
  return group;
}

// UpdateRequiredCaption swaps these two captions on ckRequired according to the number of canastas
// needed to go out.
const char* const RequiredOne = "At least one Canasta required for positive score";
const char* const RequiredTwo = "At least two Canastas required for positive score";
}  // namespace

TfmRules::TfmRules(const TGame& game, TApplyRules apply, int page, QWidget* parent)
    : QDialog(parent), game_(game), apply_(std::move(apply)) {
  setWindowTitle("Rules");
  auto* layout = new QVBoxLayout(this);
  pages_ = new QTabWidget(this);
  pages_->addTab(DiscardPilePage(), "Discard Pile");
  pages_->addTab(RedThreesPage(), "Red Threes");
  pages_->addTab(CanastasPage(), "Canastas");
  pages_->addTab(OtherPage(), "Other");
  layout->addWidget(pages_);

  lbWarning = new QLabel(
      "The rules cannot be changed now, because a game is in progress. Press OK and then F2 to start a new "
      "game. The current game will be aborted.",
      this);
  lbWarning->setObjectName("lbWarning");
  lbWarning->setWordWrap(true);
  lbWarning->setStyleSheet("color: red");
  layout->addWidget(lbWarning);

  auto* buttons = new QHBoxLayout;
  bnHoyle = new QPushButton("Hoyle Rules", this);
  bnOK = new QPushButton("OK", this);
  bnCancel = new QPushButton("Cancel", this);
  bnHoyle->setObjectName("bnHoyle");
  bnOK->setObjectName("bnOK");
  bnCancel->setObjectName("bnCancel");
  bnOK->setDefault(true);
  buttons->addWidget(bnHoyle);
  buttons->addStretch();
  buttons->addWidget(bnOK);
  buttons->addWidget(bnCancel);
  layout->addLayout(buttons);

  // Hoyle Rules only refills the controls. Nothing reaches the game until OK calls apply_.
  connect(bnHoyle, &QPushButton::clicked, this, [this] { SetControls(HoyleRules()); });
  connect(bnOK, &QPushButton::clicked, this, &TfmRules::Accept);
  connect(bnCancel, &QPushButton::clicked, this, &QDialog::reject);
  // These connections come after the pages are built, because the page builders create
  // ckInitFreeze, ckNaturalPair and rgGoOut.
  connect(ckInitFreeze, &QCheckBox::toggled, this, &TfmRules::UpdateEnabling);
  connect(ckNaturalPair, &QCheckBox::toggled, this, &TfmRules::UpdateEnabling);
  connect(rgGoOut, &QButtonGroup::idClicked, this, &TfmRules::UpdateRequiredCaption);
  connect(pages_, &QTabWidget::currentChanged, this, [](int index) { lastPage_ = index; });

  // SetControls loads the rules in force first. locked_ is then set, and UpdateEnabling runs
  // explicitly so the enabled states follow locked_ whether or not any box toggled.
  SetControls(game_.Rules);
  locked_ = game_.Table.GameInProgress;
  lbWarning->setVisible(locked_);
  UpdateEnabling();
  // A page outside 0..3, such as -1, falls back to the remembered tab.
  pages_->setCurrentIndex(page >= 0 && page < pages_->count() ? page : lastPage_);
  KeepTitleWhole(*this);
}

QCheckBox* TfmRules::Check(const char* name, const QString& caption) {
  auto* box = new QCheckBox(caption, this);
  box->setObjectName(name);
  return box;
}

// Buttons get ids 0..n-1 in item order. The group is a child of the dialog, which lets findChild
// find it by name, while the radios sit in the group box's layout.
QButtonGroup* TfmRules::Radio(QWidget* group, const char* name, const QStringList& items) {
  auto* buttons = new QButtonGroup(this);
  buttons->setObjectName(name);
  for (int i = 0; i < items.size(); ++i) {
    auto* radio = new QRadioButton(items[i], group);
    buttons->addButton(radio, i);
    group->layout()->addWidget(radio);
  }
  return buttons;
}

QWidget* TfmRules::DiscardPilePage() {
  auto* page = new QWidget;
  QGroupBox* group = Group("Discard Pile options", page);
  ckAddTop = Check("ckAddTop", "&Allow adding top card to melded Canasta");
  ckTopCount = Check("ckTopCount", "&Top card counts for initial meld");
  ckInitFreeze = Check("ckInitFreeze", "&Initially frozen");
  ckInitBlock = Check("ckInitBlock", "&Separately frozen for each player");
  ckNaturalPair = Check("ckNaturalPair", "&Natural pair required for new meld");
  ckAddExisting = Check("ckAddExisting", "Also when adding to existing meld");
  for (QCheckBox* box : {ckAddTop, ckTopCount, ckInitFreeze, ckInitBlock, ckNaturalPair, ckAddExisting})
    group->layout()->addWidget(box);
  // The dependent options sit indented under the option they depend on.
  ckInitBlock->setStyleSheet("margin-left: 18px");
  ckAddExisting->setStyleSheet("margin-left: 18px");
  return page;
}

QWidget* TfmRules::RedThreesPage() {
  auto* page = new QWidget;
  QGroupBox* group = Group("Red Three options", page);
  ckDrawExtra = Check("ckDrawExtra", "&Draw extra card");
  ckFreezeDiscard = Check("ckFreezeDiscard", "&Freeze discard pile");
  group->layout()->addWidget(ckDrawExtra);
  group->layout()->addWidget(ckFreezeDiscard);
  return page;
}

QWidget* TfmRules::CanastasPage() {
  auto* page = new QWidget;
  QGroupBox* group = Group("Canasta options", page);
  ckRequired = Check("ckRequired", "&Canasta(s) required for positive score");
  // Its caption follows the number of canastas to go out; it is as wide as the
  // longer one, so that the dialog keeps its size when the caption changes.
  int widest = 0;
  // Both captions are tried so that the minimum width fits the longer one. SetControls later sets
  // the caption that matches the go-out rule.
  for (const char* caption : {RequiredOne, RequiredTwo}) {
    ckRequired->setText(caption);
    widest = qMax(widest, ckRequired->sizeHint().width());
  }
  ckRequired->setMinimumWidth(widest);
  ckBonus = Check("ckBonus", "Canasta &bonus counts for initial meld");
  ckwildcardallowed = Check("ckwildcardallowed", "Wildcard Canasta is allowed");
  for (QCheckBox* box : {ckRequired, ckBonus, ckwildcardallowed}) group->layout()->addWidget(box);
  auto* goOut = new QGroupBox("&Number of Canastas needed to go out", group);
  new QVBoxLayout(goOut);
  group->layout()->addWidget(goOut);
  rgGoOut = Radio(goOut, "rgGoOut", {"&One", "&Two"});
  return page;
}

QWidget* TfmRules::OtherPage() {
  auto* page = new QWidget;
  QGroupBox* group = Group("Other options", page);
  auto* drawn = new QGroupBox("Number of &Cards drawn each turn", group);
  new QVBoxLayout(drawn);
  group->layout()->addWidget(drawn);
  rgDrawn = Radio(drawn, "rgDrawn", {"On&e", "T&wo"});
  return page;
}

// Flags read 1 when checked and 0 when not. A button group gives its checked id + 1, so the first
// radio is 1 and the second is 2.
TRuleSettings TfmRules::ControlRules() const {
  TRuleSettings r;
  for (const TRuleSwitch& s : RuleSwitches) {
    const QString name = QString::fromLatin1(s.Control.data(), static_cast<qsizetype>(s.Control.size()));
    if (s.Flag)
      SetRuleValue(r, s, findChild<QCheckBox*>(name)->isChecked() ? 1 : 0);
    else
      SetRuleValue(r, s, findChild<QButtonGroup*>(name)->checkedId() + 1);
  }
  return r;
}

// This is the reverse mapping: any value above 1 checks the second radio, and 0 or 1 checks the
// first. It ends by refreshing the ckRequired caption.
void TfmRules::SetControls(const TRuleSettings& r) {
  for (const TRuleSwitch& s : RuleSwitches) {
    const QString name = QString::fromLatin1(s.Control.data(), static_cast<qsizetype>(s.Control.size()));
    if (s.Flag)
      findChild<QCheckBox*>(name)->setChecked(RuleValue(r, s) != 0);
    else
      findChild<QButtonGroup*>(name)->button(RuleValue(r, s) > 1 ? 1 : 0)->setChecked(true);
  }
  UpdateRequiredCaption();
}

// ckInitBlock and ckAddExisting are left out of the list because their enabling also depends on
// the option above them.
void TfmRules::UpdateEnabling() {
  for (QCheckBox* box : {ckRequired, ckAddTop, ckTopCount, ckInitFreeze, ckNaturalPair, ckDrawExtra, ckFreezeDiscard,
                         ckBonus, ckwildcardallowed})
    box->setEnabled(!locked_);
  for (QAbstractButton* radio : rgGoOut->buttons() + rgDrawn->buttons()) radio->setEnabled(!locked_);
  bnHoyle->setEnabled(!locked_);
  ckInitBlock->setEnabled(!locked_ && ckInitFreeze->isChecked());
  ckAddExisting->setEnabled(!locked_ && ckNaturalPair->isChecked());
}

// Id 1 is the "Two" radio, so going out with two canastas shows the two-canasta caption.
void TfmRules::UpdateRequiredCaption() { ckRequired->setText(rgGoOut->checkedId() == 1 ? RequiredTwo : RequiredOne); }

void TfmRules::Accept() {
  // While a game is in progress the controls still show the rules in force,
  // so OK stores and applies what is already there.
  const TRuleSettings rules = ControlRules();
  // The callback runs before the dialog closes.
  apply_(rules);
  accept();
}

}  // namespace tarvelo
