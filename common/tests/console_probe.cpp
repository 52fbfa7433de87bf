// A small program around the console, so that the tests can run it with pipes as a batch
// file would: a window, a prompt, a one-key answer, a line and a wait for Enter.
#include "common/console.hpp"
#include "common/video.hpp"
#include "platform/cp437.hpp"

int main() {
    yal::Console console(yal::ConsoleLayout::Window);
    console.WriteLine(yal::Cp437("Überschrift"));
    yal::WriteAt(1, 25, "Statuszeile");
    console.Write("Antwort (J/N)? ");
    std::uint8_t key = console.ReadAnswerKey();
    console.WriteLine(std::string("Taste ") + static_cast<char>(key));
    console.Write("Name: ");
    std::string name = console.ReadLine();
    console.WriteLine("Name [" + name + "]");
    console.Write("-> ENTER");
    console.WaitForEnter();
    console.WriteLine("Ende");
    return 0;
}
