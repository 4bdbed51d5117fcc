// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

#include "snippets/lcd_setup.hpp"

#include <QGroupBox>

#include <array>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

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

    QComboBox* PortData = nullptr;
    QComboBox* BitData = nullptr;
    QComboBox* PortRS = nullptr;
    QComboBox* BitRS = nullptr;
    QComboBox* PortE = nullptr;
    QComboBox* BitE = nullptr;
    QComboBox* PortRW = nullptr;
    QComboBox* BitRW = nullptr;
    QComboBox* Bits = nullptr;
    QComboBox* Lines = nullptr;
    QLineEdit* tCommandUS = nullptr;
    QLineEdit* tDataUS = nullptr;

    // Rows Data, RS, E, R/W.
    std::array<QComboBox*, 4> ports_ {};
    std::array<QComboBox*, 4> bits_ {};
};

} // namespace brevant::lcdchar
