#include "solver/ProvenWin.h"

#include "solver/ProofTable.h"

namespace fiverow {

WinAnswer ProvenWin(const TBoardCells& cells, Side side, Rule rule, SearchStop* stop) {
    // One table a thread, emptied for each question: no answer depends on
    // the questions asked before it.
    thread_local ProofTable table(ProofTableBytes);
    table.Clear();
    ThreatLimits limits = ProofLimits;
    limits.Stop = stop;
    ThreatSolver solver(cells, limits, &table, rule);
    return solver.Win(side);
}

WinAnswer DeepProvenWin(const TBoardCells& cells, Side side, Rule rule) {
    thread_local ProofTable table(DeepProofTableBytes);
    table.Clear();
    ThreatSolver solver(cells, DeepProofLimits, &table, rule);
    return solver.Win(side);
}

} // namespace fiverow
