// Linked into a copy of the window program in the sanitized build, and into
// nothing else: as the program starts, memory is taken and every pointer to
// it dropped, as a leak in the program's own code would leave it. The tests
// of the real window run on that copy must fail on the leak report.

namespace {

char* volatile g_planted = nullptr;

struct PlantedLeak {
    PlantedLeak() {
        g_planted = new char[48];
        g_planted = nullptr;
    }
};

const PlantedLeak g_plantedLeak;

}  // namespace
