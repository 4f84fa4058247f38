// The interpretation viewer: one modeless window showing a number, sign or decan document,
// reused while it is open; its background follows the mode set when it was created.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

class QTextEdit;

namespace velmorix::ui {

class MessageBoxes;

class frmInterpret : public QDialog {
  Q_OBJECT
 public:
  frmInterpret(int mode, QWidget* owner);
  QTextEdit* RichTextBox1;

 protected:
  void resizeEvent(QResizeEvent* event) override;
};

// Opens the documents of the document folder in the viewer. The mode (1 for the life
// path's dark blue, 0 for green) outlives a closing of the viewer.
class DocumentViewer {
 public:
  DocumentViewer(MessageBoxes& messages, QString folder);

  // Numbers of 0 or less open nothing.
  void OpenNumberDocument(QWidget* owner, int number, int mode);
  // Keeps the mode last set by a number or decan.
  void OpenSignDocument(QWidget* owner, const QString& sign);
  void OpenDecanDocument(QWidget* owner, int decanIndex, int mode);

  frmInterpret* Window() const { return window_; }
  int iMode() const { return iMode_; }

 private:
  void Open(QWidget* owner, const QString& fileName, const QString& caption);

  MessageBoxes& messages_;
  QString folder_;
  int iMode_ = 0;
  QPointer<frmInterpret> window_;
};

}  // namespace velmorix::ui
