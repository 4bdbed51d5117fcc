// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

// The generated table (device_table.cpp): "Generic PIC" first, then every device of gputils'
// headers, by name.

#include "devices/device.hpp"

namespace brevant::devices {

std::span<const Device> generatedDevices();

} // namespace brevant::devices
