// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

#include "snippets/lcd_setup.hpp"

#include <QGroupBox>

#include <array>
#include <vector>

class QComboBox;
class QLabel;

namespace brevant::shell {
class EntryField;
}

namespace brevant::lcdchar {

// Frame4, "LCD settings": how the display is wired and how long it needs per
// command and data byte. Plain texts, read only when the results are copied.
// A port list with text enables the bit list of its row; an emptied data, RS
// or E bit becomes "0" again when the focus leaves it. The two delay fields
// take digits only, and Enter moves between them.
class LcdSettingsGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit LcdSettingsGroup(QWidget* parent = nullptr);

    // The texts as shown.
    snippets::LcdWiring wiring() const;
    // Shows these texts (an opened set's); each port text runs its row's check.
    void setWiring(const snippets::LcdWiring& wiring);

    // Its controls in the order Tab visits them.
    std::vector<QWidget*> tabOrder() const;

    // The captions of the group, tLabel[firstLabel] on.
    static constexpr int firstLabel = 6;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildInputs();
    void layOut();
    void connectInputs();
    void loadStartValues();
    void portCheck(int row);

    QComboBox* dataPortList_ = nullptr;
    QComboBox* dataBitList_ = nullptr;
    QComboBox* rsPortList_ = nullptr;
    QComboBox* rsBitList_ = nullptr;
    QComboBox* enablePortList_ = nullptr;
    QComboBox* enableBitList_ = nullptr;
    QComboBox* rwPortList_ = nullptr;
    QComboBox* rwBitList_ = nullptr;
    QComboBox* busWidthList_ = nullptr;
    QComboBox* lineCountList_ = nullptr;
    shell::EntryField* commandDelayField_ = nullptr;
    shell::EntryField* dataDelayField_ = nullptr;

    // Rows Data, RS, E, R/W.
    std::array<QComboBox*, 4> ports_ {};
    std::array<QComboBox*, 4> bits_ {};
};

} // namespace brevant::lcdchar
