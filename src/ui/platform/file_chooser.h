// Choosing where to save a file, behind a seam so that tests can answer for the person.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QWidget;

namespace velmorix::ui {

class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // The desktop's save dialog, starting at suggestedPath and offering the file types
  // ("PDF document (*.pdf)"). Gives the path and the type chosen, or nothing when the
  // person cancels. The dialog asks before a file is replaced.
  struct Choice {
    QString path;
    QString type;  // one of types
  };
  virtual std::optional<Choice> ChooseSaveFile(QWidget* owner, const QString& title,
                                               const QString& suggestedPath,
                                               const QStringList& types) = 0;
};

// A type of file a window saves: its name in the dialog and the endings its files take, the
// first given to a name without one.
struct SaveType {
  QString name;         // "PDF document (*.pdf)"
  QStringList endings;  // ".pdf"
};
// Where a window saves a person's file, asked of the desktop's dialog: it offers the types and
// starts at "<home>/Ann Lee - <what><the first type's first ending>" (`what` alone without a
// name; a slash of the name would make it a path). A path ending as one of the types (in any
// letter case) is that type; any other gains the ending of the type chosen.
struct SavePlace {
  QString path;
  qsizetype type = 0;  // of types
};
std::optional<SavePlace> ChooseSavePlace(FileChooser& files, QWidget* owner, const QString& title,
                                         const QString& personName, const QString& what,
                                         const std::vector<SaveType>& types);

class QtFileChooser : public FileChooser {
 public:
  std::optional<Choice> ChooseSaveFile(QWidget* owner, const QString& title,
                                       const QString& suggestedPath,
                                       const QStringList& types) override;
};

}  // namespace velmorix::ui
