// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// A style sheet imported by a page module is bundled into app.css.
declare module "*.css";
