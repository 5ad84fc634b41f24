#pragma once

#include <array>
#include <vector>

#include "ofApp.h"

// The sensing of one car done the plain way, step by step: six rays, a
// candidate list per ray from every segment of both borders, the nearest
// candidate ahead (else the first), and the crash decision. The program's
// sensing must give exactly these bits.
struct referenceSensing {
    std::array<ofVec3f, 6> hits;           // the hit of each ray, in ray order
    std::array<int, 6> candidateCounts{};  // candidates each ray found
    bool crashes = false;                  // some real hit lies nearer than crashDistance
};

inline referenceSensing senseByTheSteps(ofApp& app, const car& c) {
    const ofVec3f position = c.position;
    const float dx = c.direction.x;
    const float dy = c.direction.y;
    const ofVec3f ray0(dx, dy, 0.0f);
    const ofVec3f ray2(dy, -dx, 0.0f);
    const std::array<ofVec3f, 6> rays = {ray0, ofVec3f(-dx, -dy, 0.0f), ray2, ofVec3f(-dy, dx, 0.0f),
                                         (ray0 + ray2) / 2.0f, (ray0 - ray2) / 2.0f};

    referenceSensing result;
    for (int k = 0; k < 6; k++) {
        const ofVec3f q = position + rays[k];
        std::vector<ofVec3f> candidates;
        for (const std::vector<ofVec3f>* border : {&app.leftBorder, &app.rightBorder}) {
            for (size_t l = 0; l + 1 < border->size(); l++) {
                const ofVec2f s((*border)[l].x, (*border)[l].y);
                const ofVec2f e((*border)[l + 1].x, (*border)[l + 1].y);
                const ofVec2f p = app.lineIntersection(s, e, ofVec2f(position.x, position.y), ofVec2f(q.x, q.y));
                const ofVec3f hit(p.x, p.y, 0.0f);
                if (app.isInSegmentBox(s, e, ofVec2f(hit.x, hit.y))) candidates.push_back(hit);
            }
        }
        result.candidateCounts[k] = static_cast<int>(candidates.size());

        if (candidates.empty()) {
            // No crossing at all: a point a million units along the ray in
            // the plane (along +x for a zero ray), which never crashes.
            ofVec2f away = ofVec2f(rays[k].x, rays[k].y).getNormalized();
            if (away == ofVec2f(0.0f, 0.0f)) away = ofVec2f(1.0f, 0.0f);
            result.hits[k] = ofVec3f(position.x + away.x * 1e6f, position.y + away.y * 1e6f, 0.0f);
            continue;
        }
        float best = 1e6f;
        size_t chosen = 0;
        for (size_t m = 0; m < candidates.size(); m++) {
            const float angle = rays[k].angle(candidates[m] - position);
            const float distance = position.distance(candidates[m]);
            if (angle < 90.0f && distance < best) {
                best = distance;
                chosen = m;
            }
        }
        result.hits[k] = candidates[chosen];
        if (position.distance(result.hits[k]) < app.crashDistance) result.crashes = true;
    }
    return result;
}
