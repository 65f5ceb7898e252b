#pragma once

#include <functional>

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QSpinBox;

namespace qv {
class CDesignPage;
}

// What the print bar asks of the page view.
struct PrintViewHooks {
    std::function<void()> refresh;             // re-render the page view
    std::function<void(bool)> setMirror;       // show the page mirrored or not
    std::function<void(bool)> setEditEnabled;  // editing on or off
};

// The fields of the print step's bar (dialog 1295): which labels of a label
// sheet to fill ("Startpos.:", "Labels:", "Arrange"), the print quality and
// "Mirroring". The range shown is always the range that prints: the start
// stays within the sheet and the count shrinks until the range fits, whichever
// field changed, by its arrows or by typing.
class CPrintBar : public QWidget {
public:
    explicit CPrintBar(QWidget* parent = nullptr);

    // Entering step 6: the label controls for a label sheet (multi-label drawing
    // as "Arrange" says), mirroring off, editing off.
    void Enter(qv::CDesignPage& page, PrintViewHooks hooks);
    // Leaving step 6: mirroring and multi-label drawing off, editing on.
    void Leave();
    bool IsActive() const { return m_pPage != nullptr; }
    // With an address list in use the list decides how many labels print:
    // the count field is then disabled, with a tooltip that says why.
    void SetAddressListInUse(bool inUse);

    int QualityDpi() const;
    bool Mirroring() const;
    bool Arrange() const;
    int Highest() const { return m_nHighest; }

    // For tests and the frame's layout.
    QSpinBox* StartField() const { return m_pStart; }
    QSpinBox* CountField() const { return m_pCount; }
    QCheckBox* ArrangeBox() const { return m_pArrange; }
    QCheckBox* MirrorBox() const { return m_pMirror; }
    QComboBox* QualityBox() const { return m_pQuality; }
    QGroupBox* LabelGroup() const { return m_pGroup; }

private:
    void ApplyRange();
    void OnArrange(bool on);
    void OnMirror(bool on);
    void ShowRange(int first, int count);
    void UpdateCountField();

    qv::CDesignPage* m_pPage = nullptr;
    PrintViewHooks m_hooks;
    int m_nHighest = 0;
    QGroupBox* m_pGroup;
    QSpinBox* m_pStart;
    QSpinBox* m_pCount;
    QLabel* m_pCountLabel;
    bool m_bListInUse = false;
    QCheckBox* m_pArrange;
    QComboBox* m_pQuality;
    QCheckBox* m_pMirror;
};
