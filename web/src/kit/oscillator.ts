// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The oscillator field of every page and its validation: above the limit the
// window's warning comes first, then the field shows the value it keeps.

import { EntryField } from "./entry";
import { messageBox } from "./dialog";
import { oscillator } from "../engine";
import { tr } from "../i18n";

export function oscillatorField(name: string, maxLength?: number): EntryField {
  const field = new EntryField(name, "decimal");
  field.input.title = tr("brevant::shell", "The oscillator frequency Fosc in MHz");
  if (maxLength !== undefined && maxLength > 0) field.input.maxLength = maxLength;
  return field;
}

export async function validateOscillator(field: EntryField): Promise<void> {
  const shown = oscillator(field.text);
  if (shown.exceeded)
    await messageBox(tr("brevant::shell", "Oscillator speed to high"), tr("brevant::shell", "As now maximum allowed is %1 MHz", shown.limit), "warning");
  field.text = shown.text;
}

// Validation runs the rule, then the page's calculation; Enter then moves on.
export function connectOscillator(field: EntryField, recalculate: () => void, enterNext?: HTMLElement): void {
  field.onValidate(async () => {
    await validateOscillator(field);
    recalculate();
  });
  if (enterNext) field.setEnterMovesFocusTo(enterNext);
}
