// The smallest program that does a run's file work: reads "Tah.dat" and
// "plocha.dat" and writes an answer. The yardstick for the engine's whole-process
// time (see the README's performance section).
#include <fstream>
#include <iterator>
#include <string>

int main() {
    std::ifstream tah("Tah.dat", std::ios::binary);
    std::string own((std::istreambuf_iterator<char>(tah)), std::istreambuf_iterator<char>());
    std::ifstream board("plocha.dat", std::ios::binary);
    std::string cells((std::istreambuf_iterator<char>(board)), std::istreambuf_iterator<char>());
    tah.close();
    std::ofstream("Tah.dat", std::ios::binary | std::ios::trunc)
        << (own.empty() || cells.empty() ? "-2,-2" : "9,9");
    return 0;
}
