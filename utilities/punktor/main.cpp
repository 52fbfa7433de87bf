/*
 * Passes the arguments without the program name to RunPunktor and returns its exit code.
 */
#include <cstdio>

#include "utilities/punktor/punktor.hpp"

int main(int argc, char** argv) {
    return yal::punktor::RunPunktor(std::vector<std::string>(argv + 1, argv + argc), stdout, stderr);
}
