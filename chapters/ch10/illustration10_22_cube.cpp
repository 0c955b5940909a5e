// Illustration 10.22, the cube of the puzzle: its six faces, the net they
// are drawn in, the quarter turn of one layer with the repainting of what
// moved, and the test whether every face shows one colour.
//
// The net is a cross of squares of side 172 with gaps of 10: faces 6, 2, 5
// and 4 form the middle row from left to right, face 3 lies above face 2
// and face 1 below it.  The grid lines of the stickers are kept in the
// game's state (CubeGame.net) while a game runs, in design units, and drawn
// through a view.
#include <cstdio>

#include "chapters/ch10/ch10_part3.h"
#include "kit/drawing.h"
#include "kit/space.h"

CubeGameState CubeGame;

namespace {

// The net is drawn in design units.
const View NetView(DesignUnits);

// Sticker [i][j] of face f in its colour (ThickPen(Black) selected by the caller).
void DrawCubeSticker(int face, int i, int j);

// The colour index of each face of the solved cube: green below the centre,
// red in the centre, blue above it, magenta far right, white right of the
// centre, yellow left of it.
constexpr int SolvedColour[7] = {0, 10, 9, 6, 13, 14, 11};

// The face that turns with an edge layer of each axis: for layer 1 and for
// layer n.
constexpr int EndFaceFirst[4] = {0, 5, 1, 2};
constexpr int EndFaceLast[4] = {0, 6, 3, 4};

double GridX(int face, int i) {
    switch (face) {
    case 4: return CubeGame.net.face4X[i];
    case 5: return CubeGame.net.face5X[i];
    case 6: return CubeGame.net.face6X[i];
    default: return CubeGame.net.acrossX[i];
    }
}

double GridY(int face, int j) {
    switch (face) {
    case 1: return CubeGame.net.face1Y[j];
    case 3: return CubeGame.net.face3Y[j];
    default: return CubeGame.net.middleY[j];
    }
}

using Face = CheckedArray<CheckedArray<int, 30>, 30>;

// The quarter turn of an end face: F[i][j] takes F[r(j)][i].
void TurnEndFace(int f, const Face& before, int n) {
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) CubeGame.faces[f][i][j] = before[n - 1 - j][i];
    }
}

}  // namespace

StickerRect CubeStickerRect(int face, int i, int j) {
    return {GridX(face, i), GridY(face, j), GridX(face, i + 1), GridY(face, j + 1)};
}

namespace {

void DrawCubeSticker(int face, int i, int j) {
    const auto [x1, y1, x2, y2] = CubeStickerRect(face, i, j);
    Select(ColorBrush(StickerColour(CubeGame.faces[face][i][j] & 15)));
    NetView.Rectangle({x1, y1}, {x2, y2});
}

}  // namespace

void DrawCubeNet() {
    const int n = CubeGame.size;
    Select(ThickPen(Black));
    for (int f = 1; f <= 6; ++f) {
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) DrawCubeSticker(f, i, j);
        }
    }
}

void BuildCube() {
    const int n = CubeGame.size;
    if (n < 2 || n > 4) return;
    const double stickerSize = 172.0 / n;
    CubeGame.net = {.acrossX = {402, -stickerSize},
                    .face4X = {594, stickerSize},
                    .face5X = {412, stickerSize},
                    .face6X = {220, -stickerSize},
                    .face1Y = {380, stickerSize},
                    .face3Y = {188, -stickerSize},
                    .middleY = {370, -stickerSize}};
    for (int f = 1; f <= 6; ++f) {
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) CubeGame.faces[f][i][j] = SolvedColour[f];
        }
    }
}

namespace {

// The layer that AnswerFlags[2] and [12] name, and its end face (0 for a
// middle layer); false when they name no layer of a cube of size n.
bool TurnedLayer(int* axis, int* layer, int* endFace) {
    const int n = CubeGame.size;
    *axis = AnswerFlags[2];
    *layer = AnswerFlags[12];
    if (n < 2 || n > 4 || *axis < 1 || *axis > 3 || *layer < 1 || *layer > n) return false;
    *endFace = 0;
    if (*layer == 1) *endFace = EndFaceFirst[*axis];
    if (*layer == n) *endFace = EndFaceLast[*axis];
    return true;
}

}  // namespace

void TurnCubeFaces() {
    int axis, layer, endFace;
    if (!TurnedLayer(&axis, &layer, &endFace)) return;
    const int n = CubeGame.size;
    const int l = layer - 1;
    // Every move of the turn reads the faces as they were before it.
    static CheckedArray<Face, 7> before;
    before = CubeGame.faces;
    auto& F = CubeGame.faces;
    for (int x = 0; x < n; ++x) {
        const int rx = n - 1 - x;
        switch (axis) {
        case 1:
            F[1][l][x] = before[4][l][x];
            F[3][l][x] = before[2][l][x];
            F[2][l][x] = before[1][l][rx];
            F[4][l][x] = before[3][l][rx];
            break;
        case 2:
            F[2][x][l] = before[6][x][l];
            F[4][x][l] = before[5][x][l];
            F[5][x][l] = before[2][rx][l];
            F[6][x][l] = before[4][rx][l];
            break;
        default:
            F[1][x][l] = before[6][l][x];
            F[3][x][l] = before[5][l][x];
            F[5][l][x] = before[1][rx][l];
            F[6][l][x] = before[3][rx][l];
            break;
        }
    }
    if (endFace) TurnEndFace(endFace, before[endFace], n);
}

void TurnCubeLayer() {
    int axis, layer, endFace;
    if (!TurnedLayer(&axis, &layer, &endFace)) return;
    TurnCubeFaces();
    // The stickers that moved, in their new colours.
    const int n = CubeGame.size;
    const int l = layer - 1;
    Select(ThickPen(Black));
    for (int x = 0; x < n; ++x) {
        switch (axis) {
        case 1:
            for (int f : {1, 2, 3, 4}) DrawCubeSticker(f, l, x);
            break;
        case 2:
            for (int f : {2, 4, 5, 6}) DrawCubeSticker(f, x, l);
            break;
        default:
            DrawCubeSticker(1, x, l);
            DrawCubeSticker(3, x, l);
            DrawCubeSticker(5, l, x);
            DrawCubeSticker(6, l, x);
            break;
        }
    }
    if (endFace) {
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) DrawCubeSticker(endFace, i, j);
        }
    }
}

int CubeNotSolved() {
    const int n = CubeGame.size;
    for (int f = 1; f <= 6; ++f) {
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                if (CubeGame.faces[f][i][j] != CubeGame.faces[f][0][0]) return 1;
            }
        }
    }
    return 0;
}

void FormatCubeHint(char* buffer, int size) {
    if (size < 1) return;
    buffer[0] = '\0';
    int used = 0;
    for (int m = 9; m >= 0; --m) {
        const int axis = AnswerFlags[51 + m];
        if (axis < 1 || axis > 3) continue;
        char entry[40];
        std::snprintf(entry, sizeof entry, "%c%i(%i) ", "ABC"[axis - 1], (int)AnswerFlags[101 + m],
                      (int)AnswerFlags[151 + m]);
        for (const char* p = entry; *p && used < size - 1; ++p) buffer[used++] = *p;
        buffer[used] = '\0';
    }
}
