// Choosing where to save a file, behind a seam so that tests can answer for the person.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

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

// The name a file of a person's is offered under: "Ann Lee - Velmorix reading", without the
// characters a file name cannot hold; `what` alone without a name.
QString FileNameFor(const QString& personName, const QString& what);

class QtFileChooser : public FileChooser {
 public:
  std::optional<Choice> ChooseSaveFile(QWidget* owner, const QString& title,
                                       const QString& suggestedPath,
                                       const QStringList& types) override;
};

}  // namespace velmorix::ui
