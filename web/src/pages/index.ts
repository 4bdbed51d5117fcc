// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Every page the site has, by slug. The launcher shows the tool table's rows
// in its order; a row whose page is here opens it.

import type { Page } from "./page";
import { adcPage } from "./adc";
import { pwmPage } from "./pwm";
import { comparatorPage } from "./comparator";
import { lcdcharPage } from "./lcdchar";
import { baudTablePage } from "./baud-table";
import { kyrloPage } from "./kyrlo";
import { usartPage } from "./usart";
import { eusartPage } from "./eusart";
import { serinSerout2Page } from "./serin-serout2";

export const pages: Page[] = [usartPage, eusartPage, serinSerout2Page, pwmPage, adcPage, comparatorPage, lcdcharPage, baudTablePage, kyrloPage];

export function pageOf(slug: string): Page | undefined {
  return pages.find((p) => p.slug === slug);
}
