#pragma once

#include <functional>

#include <QDialog>
#include <QString>
#include <QStringList>

class QBoxLayout;
class QPlainTextEdit;
class QPushButton;

namespace qv {

// "enter text": the words of a text object in a multi-line edit, with
// "refresh" to see them on the page before deciding. Texts are given and
// returned with the file's "\r\n" line breaks; one the file cannot store is
// refused with the reason and the dialog stays open.
class CTextEntryDialog : public QDialog {
public:
    // `refresh` shows the given text on the page at once.
    CTextEntryDialog(const QString& fileText, std::function<void(const QString&)> refresh,
                     QWidget* parent = nullptr);

    // The text as typed, with "\r\n" line breaks.
    QString Text() const;
    QPlainTextEdit* Edit() const { return edit_; }

    // "insert field" (button "insertField") lists `names`, the fields of the
    // address list; none: no button.
    void OfferFields(const QStringList& names);
    // Puts «name» at the edit's cursor (over what is selected there).
    void InsertField(const QString& name);
    // Puts the cursor at the end of the text, nothing selected.
    void CursorToEnd();
    QPushButton* FieldButton() const { return fieldButton_; }

    void accept() override;

private:
    bool Check();
    void Refresh();

    QPlainTextEdit* edit_;
    QPushButton* fieldButton_ = nullptr;
    QBoxLayout* buttonRow_ = nullptr;
    std::function<void(const QString&)> refresh_;
};

}  // namespace qv
