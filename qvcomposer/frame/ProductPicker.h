#pragma once

#include <memory>

#include <QString>

class QWidget;

// The product selection the label flows of the wizard ask: it lists the
// label templates of the label folder and returns the chosen one's file name.
// The installed one is the component "qvproductpick.WXB"; tests put in their own.
class CProductPicker {
public:
    enum class Result { Chosen, Cancelled, NotInstalled };

    virtual ~CProductPicker() = default;
    // Runs the selection, narrowed to `group` when it is not empty; on Chosen
    // `labelTemplate` is the file name inside the label-template folder.
    virtual Result Pick(QWidget* owner, const QString& group, QString* labelTemplate) = 0;

    // The component, created by its ProgID at each Pick.
    static std::unique_ptr<CProductPicker> CreateInstalled();
};
