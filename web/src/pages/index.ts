// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Every page the site has, by slug. The launcher shows the tool table's rows
// in its order; a row whose page is here opens it.

import type { Page } from "./page";
import { adcPage } from "./adc";
import { pwmPage } from "./pwm";
import { comparatorPage } from "./comparator";
import { baudTablePage } from "./baud-table";
import { kyrloPage } from "./kyrlo";

export const pages: Page[] = [pwmPage, adcPage, comparatorPage, baudTablePage, kyrloPage];

export function pageOf(slug: string): Page | undefined {
  return pages.find((p) => p.slug === slug);
}
