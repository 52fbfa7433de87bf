// Laying out and translating the largest text the editor holds through a full driver.
#include <benchmark/benchmark.h>

#include <string>

#include "print/driver_copy.hpp"
#include "print/printer_driver.hpp"

namespace {

// 65,520 bytes of German text lines with umlauts and mark words.
std::string EditorSizedText() {
    const std::string line = "Sch\x94ne Gr\x81\xE1" "e aus K\x94ln, <FETT>Stra\xE1" "e</FETT> Nr. 12 [B\x84ren]\r\n";
    std::string text;
    while (text.size() + line.size() <= 65520) text += line;
    text.append(65520 - text.size(), 'x');
    return text;
}

// 100 pairs: the German set for the umlauts, mark words, and pairs for words the text holds.
std::string HundredPairDriver() {
    std::string file =
        "\x84\r\n[hex]1B52027B1B5200\r\n\x94\r\n[hex]1B52027C1B5200\r\n\x81\r\n[hex]1B52027D1B5200\r\n"
        "\xE1\r\n[hex]1B52027E1B5200\r\n<FETT>\r\n[hex]1B45\r\n</FETT>\r\n[hex]1B46\r\n"
        "[hex]1B52001B5202\r\n\r\n";
    for (int i = 7; i < 100; ++i) file += "Wort" + std::to_string(i) + "\r\nW" + std::to_string(i) + "\r\n";
    return file;
}

void BM_LayOutAndTranslateEditorText(benchmark::State& state) {
    const std::string text = EditorSizedText();
    const yal::print::PrinterDriver driver = yal::print::ParseDriver(HundredPairDriver());
    yal::print::PageSettings settings;
    settings.topMargin = 2;
    settings.options |= yal::print::option::PageNumbers | yal::print::option::Condensed;
    for (auto _ : state) benchmark::DoNotOptimize(yal::print::PrintJobBytes(text, settings, driver));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_LayOutAndTranslateEditorText)->Unit(benchmark::kMillisecond);

}  // namespace
