/*
 * Builds three small popups over the main window: an explanation with a title and a body, a plain
 * note, and a birthday text with strengths, weaknesses and a meditation. SetUpPopup gives each one
 * the same tool-window, window-modal, delete-on-close set-up and background, and AddLabel adds its
 * word-wrapped texts to a vertical layout. Each Show sets the texts first and then calls
 * ShowFitted. ShowFitted sizes the popup to those texts at its fixed width, centres it on its
 * owner and opens it.
 */
#include "ui/main/popups.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ui/platform/colours.h"
#include "ui/platform/help_key.h"
#include "ui/platform/look.h"

namespace velmorix::ui {

namespace {

// A borderless-looking tool window without a caption text, centred on its owner.
void SetUpPopup(QDialog* dialog, const QColor& background, const QString& accessibleName) {
  dialog->setWindowFlags(kToolWindowFlags);
  SetNoCaption(dialog);
  SetHelpPage(dialog, QStringLiteral("results.html"));
  // Window-modal, so only the owner's window is blocked while the popup is open.
  dialog->setWindowModality(Qt::WindowModal);
  // Deleted when closed, like the summary window.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setAccessibleName(accessibleName);
  SetBack(dialog, background);
}

// Fixed at the popup's width and as tall as its texts, over the middle of its owner, with
// the keyboard focus on its first text.
void ShowFitted(QDialog* dialog, QLabel* firstText) {
  firstText->setFocus();
  const int width = dialog->width();
  // Word-wrapped labels grow taller as they get narrower, so the height is asked of the layout for
  // this exact width; the texts must be set before this call.
  dialog->setFixedSize(width, dialog->layout()->totalHeightForWidth(width));
  CentreOn(dialog, dialog->parentWidget());
  // open() shows the popup window-modal and returns at once, without running a local event loop.
  dialog->open();
  dialog->activateWindow();  // the keys go to its texts (Tab, Esc)
}

QLabel* AddLabel(QDialog* dialog, QVBoxLayout* layout, const char* name, const QString& text,
                 const QFont& font, const QColor& colour, Qt::Alignment alignment) {
  auto* label = new QLabel(text, dialog);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(font);
  label->setAlignment(alignment);
  // Word wrap is what makes each label's height depend on the width in ShowFitted.
  label->setWordWrap(true);
  // Selectable with the keys too, so that Tab reaches each text and a screen reader reads it.
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  label->setFocusPolicy(Qt::StrongFocus);  // keyboard selection alone gives click focus only
  SetTextColour(label, colour);
  layout->addWidget(label);
  return label;
}

}  // namespace

frmMAInfo::frmMAInfo(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("frmMAInfo"));
  SetUpPopup(this, colours::kPopupGreen, tr("Explanation"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 12, 14, 14);
  title_ = AddLabel(this, layout, "Label1", QStringLiteral("?"), Tahoma(9.75, kBoldItalic),
                    colours::kPaleYellow, Qt::AlignHCenter);
  body_ =
      AddLabel(this, layout, "Label4", QStringLiteral("-"), Tahoma(9), Qt::white, Qt::AlignHCenter);
  // Twips(5400) is the width all three popups share; ShowFitted keeps it and fits only the height.
  setFixedWidth(Twips(5400));
}

void frmMAInfo::Show(const chart::PopupText& text) {
  title_->setText(QString::fromStdString(text.title));
  // With no body, the body label keeps whatever it showed last, which is "-" on first use.
  if (text.body) {
    body_->setText(QString::fromStdString(*text.body));
  }
  ShowFitted(this, title_);
}

frmGInfo::frmGInfo(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("frmGInfo"));
  SetUpPopup(this, colours::kLightYellow, tr("Note"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 10, 12, 12);
  // This popup uses Arial 8.25 point, set directly, where the other two use Tahoma.
  QFont arial(QStringLiteral("Arial"));
  arial.setPointSizeF(8.25);
  body_ = AddLabel(this, layout, "Label1", QStringLiteral("?"), arial, Qt::black,
                   Qt::AlignLeft | Qt::AlignTop);
  setFixedWidth(Twips(5400));
}

void frmGInfo::Show(const QString& note) {
  body_->setText(note);
  ShowFitted(this, body_);
}

frmDayInfo::frmDayInfo(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("frmDayInfo"));
  SetUpPopup(this, colours::kPopupGreen, tr("Birthday"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 12, 14, 14);
  // The headings are read with the texts below them ("Strengths: ..."), not on their own.
  const QFont heading = Tahoma(9, kBoldItalic);
  // Headings are selectable by mouse only and never take focus, so Tab moves from one text
  // straight to the next.
  const auto headingLabel = [&](const char* name, const QString& text, const QColor& colour) {
    QLabel* label = AddLabel(this, layout, name, text, heading, colour, Qt::AlignHCenter);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFocusPolicy(Qt::NoFocus);
  };
  headingLabel("Label1", tr("Strengths"), colours::kPaleYellow);
  strengths_ = AddLabel(this, layout, "Label4", QStringLiteral("-"), Tahoma(9, kBold), Qt::white,
                        Qt::AlignHCenter);
  // Six pixels of space separate each section from the next.
  layout->addSpacing(6);
  headingLabel("Label2", tr("Weaknesses"), colours::kPaleYellow);
  weaknesses_ = AddLabel(this, layout, "Label5", QStringLiteral("-"), Tahoma(9, kBold), Qt::white,
                         Qt::AlignHCenter);
  layout->addSpacing(6);
  headingLabel("Label3", tr("Meditation"), colours::kLightYellow);
  meditation_ = AddLabel(this, layout, "Label6", QStringLiteral("-"), Tahoma(9, kBoldItalic),
                         colours::kBrightGreen, Qt::AlignHCenter);
  setFixedWidth(Twips(5400));
}

void frmDayInfo::Show(const chart::BirthdayText& text) {
  strengths_->setText(QString::fromStdString(text.strengths));
  weaknesses_->setText(QString::fromStdString(text.weaknesses));
  meditation_->setText(QString::fromStdString(text.meditation));
  // Each text's accessible name starts with its heading and is built from the text just set, so it
  // must follow the setText calls.
  strengths_->setAccessibleName(tr("Strengths: %1").arg(strengths_->text()));
  weaknesses_->setAccessibleName(tr("Weaknesses: %1").arg(weaknesses_->text()));
  meditation_->setAccessibleName(tr("Meditation: %1").arg(meditation_->text()));
  // Keyboard focus starts on the strengths text.
  ShowFitted(this, strengths_);
}

}  // namespace velmorix::ui
