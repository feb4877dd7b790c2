#include <algorithm>

#include "Commands.h"

namespace {

struct TLand {
    int Cells = 0;
    int Left = MapSize, Top = MapSize, Right = -1, Bottom = -1;
};

TLand SurveyLand(const TMap& map)
{
    TLand land;
    for (int x = 0; x < MapSize; ++x)
        for (int y = 0; y < MapSize; ++y) {
            if (map.Cells[x][y] == DeepSea)
                continue;
            ++land.Cells;
            land.Left = std::min(land.Left, x);
            land.Right = std::max(land.Right, x);
            land.Top = std::min(land.Top, y);
            land.Bottom = std::max(land.Bottom, y);
        }
    return land;
}

} // namespace

int RunInfo(const TParsedArgs& args, std::ostream& out, std::ostream& err)
{
    TMap map;
    if (!LoadMapFile(args.Files[0], map, err))
        return ExitFileFailed;

    const TLand land = SurveyLand(map);
    out << "version " << int(map.Header.Version) << '\n'
        << "pills " << map.Pills.Count() << ", bases " << map.Bases.Count() << ", starts " << map.Starts.Count()
        << '\n'
        << "land cells " << land.Cells << '\n';
    if (land.Cells == 0)
        out << "land box none\n";
    else
        out << "land box x " << land.Left << " to " << land.Right << ", y " << land.Top << " to " << land.Bottom
            << '\n';
    return 0;
}
