// The Target Database dialog: the database the query tool runs the scripts
// on, over CTargetDatabaseLogic.
#pragma once

#include <QDialog>
#include <string>

#include "app/sibling/target_database.h"

class QListWidget;
class QPushButton;

class CTargetDatabaseDialog : public QDialog {
    Q_OBJECT
public:
    CTargetDatabaseDialog(CServerConnection& connection, const std::string& proposed, QWidget* parent = nullptr);

    // The database taken by OK.
    const std::string& Chosen() const { return logic_.Chosen(); }
    QListWidget* List() const { return list_; }
    QPushButton* OkButton() const { return ok_; }

private:
    CTargetDatabaseLogic logic_;
    QListWidget* list_ = nullptr;
    QPushButton* ok_ = nullptr;
};
