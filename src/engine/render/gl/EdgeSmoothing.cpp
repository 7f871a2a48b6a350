/*
 * Smooths edges in two passes that each cover the whole screen. Draw copies the source first, so
 * pixels that no pass touches are already right; the mark pass then sets the stencil where the
 * brightness steps, and the smooth pass rewrites only those pixels. Both read the source while
 * they draw into the destination, so the two must be different targets.
 */
#include "engine/render/gl/EdgeSmoothing.h"

#include <string>

namespace kelp {
namespace {

// One triangle that covers the screen.
constexpr std::string_view VertexShader = R"(
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(corner, 0.0, 1.0);
})";

// Both stages begin alike: a pixel is on an edge where its brightness and that of its four neighbours differ enough.
constexpr std::string_view FindEdge = R"(
const float LeastStep = 0.05; // of brightness, from 0 to 1: smaller steps are left alone
uniform sampler2D picture;
out vec4 result;
ivec2 last, here;
vec3 color;
float m, n, s, e, w, range;

vec3 At(ivec2 pixel) {
    return texelFetch(picture, clamp(pixel, ivec2(0), last), 0).rgb;
}
float Brightness(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}
float BrightnessAt(ivec2 pixel) {
    return Brightness(At(pixel));
}
bool OnEdge() {
    last = textureSize(picture, 0) - 1;
    here = ivec2(gl_FragCoord.xy);
    color = At(here);
    m = Brightness(color);
    n = BrightnessAt(here + ivec2(0, 1));
    s = BrightnessAt(here - ivec2(0, 1));
    e = BrightnessAt(here + ivec2(1, 0));
    w = BrightnessAt(here - ivec2(1, 0));
    range = max(max(max(n, s), max(e, w)), m) - min(min(min(n, s), min(e, w)), m);
    return range >= LeastStep;
}
)";

// A discarded pixel never reaches the stencil write and stays unmarked. The result itself is not
// stored, as Draw masks the colours out during this pass.
constexpr std::string_view MarkShader = R"(
void main() {
    if (!OnEdge()) discard;
    result = vec4(0.0);
})";

// OnEdge is called here for the globals it fills; the stencil has already answered its question,
// so range is at least LeastStep and can be divided by. Example for the walk: a pixel with m = 0
// beside one of 1 has onEdge 0.5 and enough 0.25. If the edge ends 2 pixels ahead on the bright
// side and 6 behind, the share is 0.5 - 2 / 8 = 0.25. Equal reaches give 0, as for an edge that
// goes on past 19 pixels both ways.
constexpr std::string_view SmoothShader = R"(
const float SmallDetail = 0.5; // how far a lone bright or dark pixel is blended into its neighbour
const int Looks = 7;           // along an edge each way, reaching 19 pixels

void main() {
    OnEdge();
    float ne = BrightnessAt(here + ivec2(1, 1)), nw = BrightnessAt(here + ivec2(-1, 1));
    float se = BrightnessAt(here + ivec2(1, -1)), sw = BrightnessAt(here + ivec2(-1, -1));
    // An edge that runs along x changes brightness from row to row.
    float betweenRows = 2.0 * abs(n - 2.0 * m + s) + abs(ne - 2.0 * e + se) + abs(nw - 2.0 * w + sw);
    float betweenColumns = 2.0 * abs(e - 2.0 * m + w) + abs(ne - 2.0 * n + nw) + abs(se - 2.0 * s + sw);
    bool alongX = betweenRows >= betweenColumns;
    ivec2 along = alongX ? ivec2(1, 0) : ivec2(0, 1);
    ivec2 across = alongX ? ivec2(0, 1) : ivec2(1, 0);
    float ahead = alongX ? n : e, behind = alongX ? s : w;
    if (abs(behind - m) > abs(ahead - m)) {
        across = -across;
        ahead = behind;
    }
    float onEdge = 0.5 * (m + ahead), enough = 0.25 * abs(ahead - m);

    // Walk along the edge both ways, to where it ends: where the pair of pixels astride it looks otherwise.
    int reachForth = 0, reachBack = 0;
    float endForth = 0.0, endBack = 0.0;
    bool forthDone = false, backDone = false;
    for (int i = 0; i < Looks && !(forthDone && backDone); ++i) {
        int stride = i < 3 ? 1 : (i < 5 ? 2 : (i == 5 ? 4 : 8)); // pixels between looks
        if (!forthDone) {
            reachForth += stride;
            ivec2 pixel = here + along * reachForth;
            endForth = 0.5 * (BrightnessAt(pixel) + BrightnessAt(pixel + across)) - onEdge;
            forthDone = abs(endForth) >= enough;
        }
        if (!backDone) {
            reachBack += stride;
            ivec2 pixel = here - along * reachBack;
            endBack = 0.5 * (BrightnessAt(pixel) + BrightnessAt(pixel + across)) - onEdge;
            backDone = abs(endBack) >= enough;
        }
    }
    // At the nearer end the stair steps towards this pixel's side, or away from it; only then is it partly covered.
    float nearEnd = reachForth < reachBack ? endForth : endBack;
    float share = (nearEnd < 0.0) != (m < onEdge)
                      ? 0.5 - float(min(reachForth, reachBack)) / float(reachForth + reachBack) : 0.0;

    // A detail smaller than a pixel has no stair to walk: blend it by how much it stands out from its surroundings.
    float around = (2.0 * (n + s + e + w) + ne + nw + se + sw) / 12.0;
    float standsOut = clamp(abs(around - m) / range, 0.0, 1.0);
    standsOut = standsOut * standsOut * (3.0 - 2.0 * standsOut);
    share = max(share, standsOut * standsOut * SmallDetail);

    result = vec4(mix(color, At(here + across), share), 1.0);
})";

std::string Joined(std::string_view first, std::string_view second) {
    return std::string(first) + std::string(second);
}

} // namespace

EdgeSmoothing::EdgeSmoothing()
    : mark(VertexShader, Joined(FindEdge, MarkShader)), smooth(VertexShader, Joined(FindEdge, SmoothShader)) {}

void EdgeSmoothing::Draw(const gl::Target& source, const gl::Target& destination) const {
    source.CopyTo(destination.Id());
    // CopyTo has bound the destination already, but the viewport is only set here.
    destination.Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindTexture(GL_TEXTURE_2D, source.Colors());
    // The vertex shader makes its corners from gl_VertexID: (-1, -1), (3, -1) and (-1, 3). No
    // attributes are read, yet a vertex array of its own keeps the attributes of other passes out
    // of the draw.
    glBindVertexArray(noVertices);

    // Walking along edges costs several times what finding them does, and most pixels lie on none. The driver skips
    // the pixels that the stencil test turns away before it runs the second stage on them.
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    // Each pixel that the mark shader keeps passes and writes a 1; the others hold the 0 of the
    // clear.
    glStencilFunc(GL_ALWAYS, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // Without this the mark shader would paint black over the edges of the copied picture.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    mark.Use();
    glDrawArrays(GL_TRIANGLES, 0, 3);

    // From here the stencil is only read: pixels with a 1 are drawn, and their marks stay.
    glStencilFunc(GL_EQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    // The mask is state of the context, so it must be opened again for the second stage and for
    // whatever is drawn later.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    smooth.Use();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Depth test, blending and culling stay off, so a later pass that needs them has to turn them
    // on itself.
    glDisable(GL_STENCIL_TEST);
}

} // namespace kelp
