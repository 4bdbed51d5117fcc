// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#include "devices/device.hpp"

#include "devices/device_table.hpp"

#include <algorithm>
#include <cctype>

namespace brevant::devices {

namespace {

// Answers what a device offers by checking which of its register and bit entries are present, and
// finds devices by name. The checks build on one another: CCP1 PWM needs Timer2, and the prescaler
// list depends on the timer being there. calculationRules gathers such answers into one set of
// limits. A name lookup compares normalised keys and, when none matches, ranks the table by edit
// distance for suggestions. The generic device must be the table's first entry.
template <std::size_t N> bool allPresent(const std::array<Bit, N>& bits, std::size_t count = N)
{
    return std::all_of(bits.begin(), bits.begin() + static_cast<std::ptrdiff_t>(count),
        [](const Bit& b) { return b.present(); });
}

// Upper case without the "PIC" prefix: the key names are compared by.
std::string key(std::string_view name)
{
    std::string k;
    for (char c : name) {
        if (c != ' ')
            k += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    // The prefix goes only when a digit follows: "pic 16f84" becomes "16F84", while "Generic PIC"
    // becomes "GENERICPIC".
    if (k.rfind("PIC", 0) == 0 && k.size() > 3 && std::isdigit(static_cast<unsigned char>(k[3])))
        k.erase(0, 3);
    return k;
}

// Edits between two names, a swap of neighbours counting as one (18F4250 for 18F4520).
std::size_t editDistance(std::string_view a, std::string_view b)
{
    // d[i][j] is the distance between the first i characters of a and the first j of b; against an
    // empty name it is the other's length.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min(
                {d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            // Turning 42 into 24 costs 1 from the cell two back in both names, where two
            // substitutions would cost 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

} // namespace

bool Device::hasUsart() const
{
    return usart.spbrgl.present() && usart.txsta.present() && usart.rcsta.present();
}

bool Device::hasBrg16() const
{
    return generic
        || (hasUsart() && usart.baudcon.present() && usart.brg16.present() && usart.spbrgh.present());
}

bool Device::hasTimer0() const
{
    return timer0.control.present() && timer0.tmrl.present() && allPresent(timer0.ps);
}

bool Device::hasTimer0Bits16() const { return isPic18() && hasTimer0() && timer0.tmrh.present(); }

bool Device::hasTimer1() const
{
    return timer1.control.present() && timer1.tmrl.present() && timer1.tmrh.present()
        && allPresent(timer1.ckps);
}

bool Device::hasTimer2() const { return hasTimer(2); }

bool Device::hasTimer(int n) const
{
    switch (n) {
    case 0:
        return hasTimer0();
    case 1:
        return hasTimer1();
    default:
        break;
    }
    const Timer2* t = timer2Type(n);
    // Two prescaler bits are enough here; the third is optional and only widens the list in
    // timerPrescalers. Numbers without a timer give false.
    return t != nullptr && t->control.present() && t->period.present() && allPresent(t->ckps, 2);
}

const Timer2* Device::timer2Type(int n) const
{
    switch (n) {
    case 2:
        return &timer2;
    case 4:
        return &timer4;
    case 6:
        return &timer6;
    default:
        return nullptr;
    }
}

bool Device::hasCcp1Pwm() const
{
    return hasTimer2() && ccp1.control.present() && ccp1.ccprl.present() && allPresent(ccp1.mode);
}

std::vector<int> Device::timer2Prescalers() const { return timerPrescalers(2); }

std::vector<int> Device::timerPrescalers(int n) const
{
    // A missing timer gets this default list too, so callers never receive an empty one.
    if (generic || !hasTimer(n))
        return {1, 4, 16};
    // Three bits select eight powers of two, 1 to 128.
    if (timer2Type(n)->ckps[2].present())
        return {1, 2, 4, 8, 16, 32, 64, 128};
    if (family == Family::EnhancedMidRange)
        return {1, 4, 16, 64};
    return {1, 4, 16};
}

int Device::adcsBitCount() const
{
    if (generic || adc.adcsByMask.present())
        return 3;
    // 0 means the low two bits are incomplete; calculationRules then uses 3.
    if (!adc.adcs[0].present() || !adc.adcs[1].present())
        return 0;
    return adc.adcs[2].present() ? 3 : 2;
}

bool Device::hasAcqt() const
{
    return std::all_of(adc.acqt.begin(), adc.acqt.end(), [](const RegBit& b) { return b.present(); });
}

std::span<const Device> allDevices() { return generatedDevices(); }

const Device& genericDevice() { return allDevices().front(); }

Lookup findDevice(std::string_view name)
{
    const std::string wanted = key(name);
    const auto table = allDevices();
    for (const Device& d : table) {
        if (key(d.name) == wanted || (d.generic && wanted == "GENERIC"))
            return {&d, {}};
    }
    return {nullptr, nearestDevices(name)};
}

std::vector<std::string_view> nearestDevices(std::string_view name, std::size_t count)
{
    const std::string wanted = key(name);
    std::vector<std::pair<std::size_t, std::string_view>> ranked;
    for (const Device& d : allDevices().subspan(1))
        ranked.emplace_back(editDistance(wanted, key(d.name)), d.name);
    // Keeps the sort range and the loop below within the table when more names are asked for than
    // it holds.
    count = std::min(count, ranked.size());
    // Pairs compare by distance, then by name, so ties come out in name order.
    std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(count), ranked.end());
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < count; ++i)
        names.push_back(ranked[i].second);
    return names;
}

CalculationRules calculationRules(const Device& device)
{
    // Missing information leaves the wider choice: no USART still allows the BRG16 modes, and only
    // an ADCS count of exactly 2 narrows the bits.
    return {
        .timer2Prescalers = device.timer2Prescalers(),
        .brg16Modes = !device.hasUsart() || device.hasBrg16(),
        .timer16MaxPrescaler = device.generic || device.isPic18() ? 256 : 8,
        .adcsBits = device.adcsBitCount() == 2 ? 2 : 3,
    };
}

} // namespace brevant::devices
