<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>brevant::adc::AdWindow</name>
    <message>
        <source>A/D Calc</source>
        <translation>Расчёт АЦП</translation>
    </message>
    <message>
        <source>OSC(MHz)</source>
        <translation>Генератор (MHz)</translation>
    </message>
    <message>
        <source>Source impedance</source>
        <translation>Сопротивление источника</translation>
    </message>
    <message>
        <source>K Ohm</source>
        <translation>кОм</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>A/D conversion clock (ADCS)  :</source>
        <translation>Такт преобразования АЦП (ADCS) :</translation>
    </message>
    <message>
        <source>A/D acquistion time (ACQT) :</source>
        <translation>Время выборки АЦП (ACQT) :</translation>
    </message>
    <message>
        <source>Min acquisition time :</source>
        <translation>Мин. время выборки :</translation>
    </message>
    <message>
        <source>ADC resolution</source>
        <translation>Разрядность АЦП</translation>
    </message>
    <message>
        <source>8 Bits</source>
        <translation>8 бит</translation>
    </message>
    <message>
        <source>10 Bits</source>
        <translation>10 бит</translation>
    </message>
    <message>
        <source>Copy PBP DEFINEs to clipboard</source>
        <translation>Копировать PBP DEFINE в буфер обмена</translation>
    </message>
</context>
<context>
    <name>brevant::app::LauncherWindow</name>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Связь</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Timer calc</source>
        <translation>Расчёт таймера</translation>
    </message>
    <message>
        <source>Timer helper</source>
        <translation>Подбор таймера</translation>
    </message>
    <message>
        <source>USART calc</source>
        <translation>Расчёт USART</translation>
    </message>
    <message>
        <source>EUSART calc</source>
        <translation>Расчёт EUSART</translation>
    </message>
    <message>
        <source>SERIN/OUT2</source>
        <translation>SERIN/OUT2</translation>
    </message>
    <message>
        <source>PWM calc</source>
        <translation>Расчёт PWM</translation>
    </message>
    <message>
        <source>A/D Calc</source>
        <translation>Расчёт АЦП</translation>
    </message>
    <message>
        <source>Comparator Vref</source>
        <translation>Vref компаратора</translation>
    </message>
    <message>
        <source>LCD custom character</source>
        <translation>Свои символы LCD</translation>
    </message>
</context>
<context>
    <name>brevant::comparator::ComparatorWindow</name>
    <message>
        <source>Comparator Vref</source>
        <translation>Vref компаратора</translation>
    </message>
    <message>
        <source>Vdd</source>
        <translation>Vdd</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>Volt</translation>
    </message>
    <message>
        <source>Vref range</source>
        <translation>Диапазон Vref</translation>
    </message>
    <message>
        <source>Low  (CVRR=1)</source>
        <translation>Низкий  (CVRR=1)</translation>
    </message>
    <message>
        <source>High (CVRR=0)</source>
        <translation>Высокий (CVRR=0)</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Vref (Volt)</source>
        <translation>Vref (Volt)</translation>
    </message>
    <message>
        <source>CVR&lt;3:0&gt;</source>
        <translation>CVR&lt;3:0&gt;</translation>
    </message>
    <message>
        <source>Invalid Vdd</source>
        <translation>Недопустимое Vdd</translation>
    </message>
</context>
<context>
    <name>brevant::lcdchar::CustomCharacterWindow</name>
    <message>
        <source>LCD Custom character generator</source>
        <translation>Генератор своих символов LCD</translation>
    </message>
    <message>
        <source>LCD text</source>
        <translation>Текст LCD</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Перед</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>После</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Invert all</source>
        <translation>Инвертировать всё</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Pixel row %1, column %2</source>
        <translation>Пиксель: строка %1, столбец %2</translation>
    </message>
    <message>
        <source>Character data</source>
        <translation>Данные символа</translation>
    </message>
    <message>
        <source>Description/comment</source>
        <translation>Описание/комментарий</translation>
    </message>
    <message>
        <source>Constant alias</source>
        <translation>Имя константы</translation>
    </message>
    <message>
        <source>Description of character %1</source>
        <translation>Описание символа %1</translation>
    </message>
    <message>
        <source>Constant alias of character %1</source>
        <translation>Имя константы символа %1</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Delete selected character</source>
        <translation>Удалить выбранный символ</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Copy results to clipboard</source>
        <translation>Копировать результат в буфер обмена</translation>
    </message>
    <message>
        <source>Include LCD Defines</source>
        <translation>Включить DEFINE для LCD</translation>
    </message>
    <message>
        <source>on</source>
        <translation>вкл</translation>
    </message>
    <message>
        <source>off</source>
        <translation>выкл</translation>
    </message>
</context>
<context>
    <name>brevant::lcdchar::LcdSettingsGroup</name>
    <message>
        <source>LCD settings</source>
        <translation>Настройки LCD</translation>
    </message>
    <message>
        <source>LCD data</source>
        <translation>Данные LCD</translation>
    </message>
    <message>
        <source>LCD register select</source>
        <translation>Выбор регистра LCD</translation>
    </message>
    <message>
        <source>LCD enable</source>
        <translation>Разрешение LCD</translation>
    </message>
    <message>
        <source>LCD read/write</source>
        <translation>Чтение/запись LCD</translation>
    </message>
    <message>
        <source>%1 port</source>
        <translation>%1: порт</translation>
    </message>
    <message>
        <source>%1 bit</source>
        <translation>%1: бит</translation>
    </message>
    <message>
        <source>LCD data bus size in bits</source>
        <translation>Ширина шины данных LCD в битах</translation>
    </message>
    <message>
        <source>Number of lines on the LCD</source>
        <translation>Число строк LCD</translation>
    </message>
    <message>
        <source>Command delay in microseconds</source>
        <translation>Задержка команды в микросекундах</translation>
    </message>
    <message>
        <source>Data delay in microseconds</source>
        <translation>Задержка данных в микросекундах</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>RS</source>
        <translation>RS</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>R/W </source>
        <translation>R/W </translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Bit</source>
        <translation>Бит</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>bits</source>
        <translation>бит</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>Command (uSec)</source>
        <translation>Команда (uSec)</translation>
    </message>
    <message>
        <source>Data (uSec)</source>
        <translation>Данные (uSec)</translation>
    </message>
</context>
<context>
    <name>brevant::pwm::PwmWindow</name>
    <message>
        <source>PWM Calc</source>
        <translation>Расчёт PWM</translation>
    </message>
    <message>
        <source>OSC (MHz)</source>
        <translation>Генератор (MHz)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>KHz</source>
        <translation>KHz</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>Мин. :</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>Макс. :</translation>
    </message>
    <message>
        <source>Duty cycle (%)</source>
        <translation>Заполнение (%)</translation>
    </message>
    <message>
        <source>Calc. freq.</source>
        <translation>Расч. частота</translation>
    </message>
    <message>
        <source>Prescaler</source>
        <translation>Предделитель</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Max Duty val.</source>
        <translation>Макс. заполнение</translation>
    </message>
    <message>
        <source>Duty step (%)</source>
        <translation>Шаг заполнения (%)</translation>
    </message>
    <message>
        <source>PR2</source>
        <translation>PR2</translation>
    </message>
    <message>
        <source>Duty register</source>
        <translation>Регистр заполнения</translation>
    </message>
    <message>
        <source>Calc. duty</source>
        <translation>Расч. заполнение</translation>
    </message>
    <message>
        <source>Possible match</source>
        <translation>Возможный вариант</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
</context>
<context>
    <name>brevant::serial</name>
    <message>
        <source>OSC (MHz)</source>
        <translation>Генератор (MHz)</translation>
    </message>
    <message>
        <source>SPBRG</source>
        <translation>SPBRG</translation>
    </message>
    <message>
        <source>Calc baud</source>
        <translation>Расч. скорость</translation>
    </message>
    <message>
        <source>Error %</source>
        <translation>Ошибка %</translation>
    </message>
    <message>
        <source>BRGH = 0</source>
        <translation>BRGH = 0</translation>
    </message>
    <message>
        <source>BRGH = 1</source>
        <translation>BRGH = 1</translation>
    </message>
    <message>
        <source>Error % :</source>
        <translation>Ошибка % :</translation>
    </message>
    <message>
        <source>SPBRG :</source>
        <translation>SPBRG :</translation>
    </message>
    <message>
        <source>BRGH :</source>
        <translation>BRGH :</translation>
    </message>
    <message>
        <source>Copy register settings to clipboard</source>
        <translation>Копировать настройки регистров в буфер обмена</translation>
    </message>
    <message>
        <source>Copy PBP DEFINEs to clipboard</source>
        <translation>Копировать PBP DEFINE в буфер обмена</translation>
    </message>
</context>
<context>
    <name>brevant::serial::BaudRateGroup</name>
    <message>
        <source>Baudrate</source>
        <translation>Скорость (бод)</translation>
    </message>
    <message>
        <source>KBaud</source>
        <translation>Кбод</translation>
    </message>
    <message>
        <source>Common baudrate</source>
        <translation>Стандартная скорость</translation>
    </message>
</context>
<context>
    <name>brevant::serial::EusartWindow</name>
    <message>
        <source>EUSART Calc</source>
        <translation>Расчёт EUSART</translation>
    </message>
    <message>
        <source>Results BRG16=0</source>
        <translation>Результаты BRG16=0</translation>
    </message>
    <message>
        <source>Best match</source>
        <translation>Лучший вариант</translation>
    </message>
    <message>
        <source>Calc baud :</source>
        <translation>Расч. скорость :</translation>
    </message>
    <message>
        <source>Results BRG16=1</source>
        <translation>Результаты BRG16=1</translation>
    </message>
    <message>
        <source>SPBRGH</source>
        <translation>SPBRGH</translation>
    </message>
    <message>
        <source>SPBRG</source>
        <translation>SPBRG</translation>
    </message>
    <message>
        <source>Calc baud</source>
        <translation>Расч. скорость</translation>
    </message>
    <message>
        <source>Error %</source>
        <translation>Ошибка %</translation>
    </message>
    <message>
        <source>BRGH = 0</source>
        <translation>BRGH = 0</translation>
    </message>
    <message>
        <source>BRGH = 1</source>
        <translation>BRGH = 1</translation>
    </message>
    <message>
        <source>Error % :</source>
        <translation>Ошибка % :</translation>
    </message>
    <message>
        <source>SPBRG :</source>
        <translation>SPBRG :</translation>
    </message>
    <message>
        <source>SPBRGH :</source>
        <translation>SPBRGH :</translation>
    </message>
    <message>
        <source>BRGH :</source>
        <translation>BRGH :</translation>
    </message>
    <message>
        <source>Final best match</source>
        <translation>Итоговый лучший вариант</translation>
    </message>
    <message>
        <source>BRG16 :</source>
        <translation>BRG16 :</translation>
    </message>
    <message>
        <source>BRG16 location</source>
        <translation>Где находится BRG16</translation>
    </message>
</context>
<context>
    <name>brevant::serial::SerinSerout2Window</name>
    <message>
        <source>Serin2, Serout2 Calc</source>
        <translation>Расчёт Serin2, Serout2</translation>
    </message>
    <message>
        <source>Driven</source>
        <translation>Активный</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открытый</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Прямой</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>Инверсный</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Нечёт</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Чёт</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Преобразование</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Чётность</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>Режим :</translation>
    </message>
    <message>
        <source>Copy the additional PBP DEFINE to clipboard</source>
        <translation>Копировать дополнительный PBP DEFINE в буфер обмена</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>режим</translation>
    </message>
</context>
<context>
    <name>brevant::serial::UsartWindow</name>
    <message>
        <source>USART Calc</source>
        <translation>Расчёт USART</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Best match</source>
        <translation>Лучший вариант</translation>
    </message>
    <message>
        <source>Calc Baud :</source>
        <translation>Расч. скорость :</translation>
    </message>
</context>
<context>
    <name>brevant::shell</name>
    <message>
        <source>No program on this computer could open this address:</source>
        <translation>Ни одна программа на этом компьютере не смогла открыть этот адрес:</translation>
    </message>
    <message>
        <source>As now maximum allowed is %1 MHz</source>
        <translation>Сейчас допускается не более %1 MHz</translation>
    </message>
    <message>
        <source>Oscillator speed to high</source>
        <translation>Слишком высокая частота генератора</translation>
    </message>
</context>
<context>
    <name>brevant::shell::AboutWindow</name>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>%1, WIP Version %2</source>
        <translation>%1, рабочая версия %2</translation>
    </message>
    <message>
        <source>We want to hear your suggestions and comments to
improve this software.

Together, let&apos;s make it better!</source>
        <translation>Мы хотим услышать ваши предложения и замечания,
чтобы улучшить эту программу.

Давайте сделаем её лучше вместе!</translation>
    </message>
    <message>
        <source>Copyright © 2026 Talvik. Free software under the MIT licence.</source>
        <translation>© 2026 Talvik. Свободная программа под лицензией MIT.</translation>
    </message>
    <message>
        <source>Warning: This software have been tested on most
popular PIC model.  If you discover any problem,
please contact us.</source>
        <translation>Внимание: программа проверена на самых
распространённых моделях PIC. Если вы найдёте
ошибку, пожалуйста, напишите нам.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>brevant::timer::TimerHelperWindow</name>
    <message>
        <source>Timer helper</source>
        <translation>Подбор таймера</translation>
    </message>
    <message>
        <source>OSC(MHz)</source>
        <translation>Генератор (MHz)</translation>
    </message>
    <message>
        <source>Reload (instr. cycle)</source>
        <translation>Перезагрузка (инстр. циклы)</translation>
    </message>
    <message>
        <source>Interrupt/Frequency</source>
        <translation>Прерывание/частота</translation>
    </message>
    <message>
        <source>uSec</source>
        <translation>uSec</translation>
    </message>
    <message>
        <source>mSec</source>
        <translation>mSec</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>KHz</source>
        <translation>KHz</translation>
    </message>
    <message>
        <source>8 Bit timer results</source>
        <translation>Результаты 8-битного таймера</translation>
    </message>
    <message>
        <source>16 Bit timer results</source>
        <translation>Результаты 16-битного таймера</translation>
    </message>
    <message>
        <source>Preload</source>
        <translation>Предзагрузка</translation>
    </message>
    <message>
        <source>Prescaler</source>
        <translation>Предделитель</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Расч.</translation>
    </message>
    <message>
        <source>Error %</source>
        <translation>Ошибка %</translation>
    </message>
    <message>
        <source>Best match</source>
        <translation>Лучший вариант</translation>
    </message>
    <message>
        <source>Preload :</source>
        <translation>Предзагрузка :</translation>
    </message>
    <message>
        <source>Prescaler :</source>
        <translation>Предделитель :</translation>
    </message>
    <message>
        <source>Error % :</source>
        <translation>Ошибка % :</translation>
    </message>
</context>
<context>
    <name>brevant::timer::TimerWindow</name>
    <message>
        <source>OSC(MHz)</source>
        <translation>Генератор (MHz)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>8 Bits</source>
        <translation>8 бит</translation>
    </message>
    <message>
        <source>16 Bits</source>
        <translation>16 бит</translation>
    </message>
    <message>
        <source>Prescaler</source>
        <translation>Предделитель</translation>
    </message>
    <message>
        <source>Pre-Load (decimal)</source>
        <translation>Предзагрузка (десятичная)</translation>
    </message>
    <message>
        <source>Re-load (instr cycle)</source>
        <translation>Перезагрузка (инстр. циклы)</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Fosc :</source>
        <translation>Fosc :</translation>
    </message>
    <message>
        <source>Ticks :</source>
        <translation>Такты :</translation>
    </message>
    <message>
        <source>Interrupt each :</source>
        <translation>Прерывание каждые :</translation>
    </message>
    <message>
        <source>Frequency :</source>
        <translation>Частота :</translation>
    </message>
    <message>
        <source>Timer calc</source>
        <translation>Расчёт таймера</translation>
    </message>
</context>
</TS>
