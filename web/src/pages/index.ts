// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Every page the site has, by slug. The launcher shows the tool table's rows
// in its order; a row whose page is here opens it.

import type { Page } from "./page";
import { timerPage } from "./timer";
import { timerHelperPage } from "./timer_helper";
import { usartPage } from "./usart";
import { eusartPage } from "./eusart";
import { serinSerout2Page } from "./serin-serout2";
import { pwmPage } from "./pwm";
import { adcPage } from "./adc";
import { comparatorPage } from "./comparator";
import { lcdcharPage } from "./lcdchar";
import { baudTablePage } from "./baud-table";
import { periodPage } from "./period";
import { kyrloPage } from "./kyrlo";

export const pages: Page[] = [
  timerPage,
  timerHelperPage,
  usartPage,
  eusartPage,
  serinSerout2Page,
  pwmPage,
  adcPage,
  comparatorPage,
  lcdcharPage,
  baudTablePage,
  periodPage,
  kyrloPage,
];

export function pageOf(slug: string): Page | undefined {
  return pages.find((p) => p.slug === slug);
}
