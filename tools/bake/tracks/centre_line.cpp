/*
 * Builds a closed line of straights and arcs from a ring of bends, and converts between points and
 * distances along it. The constructor first lays a tangent from each bend to the next, then walks
 * the legs in order to fill in the distances, headings and sweeps that the other methods read.
 * Going from a point to a distance means comparing the straights and arcs for the nearest; the way
 * back is a search by distance.
 */
#include "bake/tracks/centre_line.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace bake::tracks {
namespace {

double angleOf(Vec direction) {
    return std::atan2(direction.y, direction.x);
}

/// The straight that leaves one bend and meets the next.
CentreLine::Leg tangent(const Bend& from, const Bend& to) {
    const Vec between = to.centre - from.centre;
    // How much further right of the straight the second centre lies than the first. From a left
    // bend of 30 to a right one of 50 that is 80; with the centres 100 apart, the straight is 60
    // long.
    const double sideways = to.hand * to.radius - from.hand * from.radius;
    // This also keeps the arcsine in range and rejects bends that share a centre.
    if (std::abs(sideways) >= between.length())
        to.source.fail("no straight leads here from the bend before: their circles overlap");
    const double heading = angleOf(between) - std::asin(sideways / between.length());
    const Vec forward = Vec::facing(heading);
    return {.bend = to,
            .from = from.centre - forward.right() * (from.hand * from.radius),
            .heading = heading,
            .straight = between.dot(forward),
            .entry = forward};
}

bool facesArc(const CentreLine::Leg& leg, Vec fromCentre) {
    const bool pastEntry = fromCentre.dot(leg.entry) >= 0;
    const bool beforeExit = fromCentre.dot(leg.exit) <= 0;
    // Up to half a turn the arc fills the overlap of two half planes, beyond that their union:
    // three quarters of a turn leave out one quadrant.
    return leg.sweep <= kTurn / 2 ? pastEntry && beforeExit : pastEntry || beforeExit;
}

CentreLine::Bearing bearingOnArc(const CentreLine::Leg& leg, Vec point) {
    const Bend& bend = leg.bend;
    const Vec spoke = point - bend.centre;
    // Zero where the arc starts, growing the way the bend turns. Wrapping keeps angles past half a
    // turn positive.
    const double turned =
        wrap(std::atan2(spoke.dot(leg.entry), -bend.hand * spoke.dot(leg.entry.right())), kTurn);
    return {leg.arcBegin() + turned * bend.radius, bend.hand * (bend.radius - spoke.length()),
            leg.heading + bend.hand * turned};
}

}  // namespace

CentreLine::CentreLine(const std::vector<Bend>& bends) {
    // The first leg leaves the last bend, which closes the ring.
    const Bend* previous = &bends.back();
    for (const Bend& bend : bends) legs_.push_back(tangent(*std::exchange(previous, &bend), bend));

    double along = 0, heading = legs_.front().heading;
    for (size_t i = 0; i < legs_.size(); ++i) {
        Leg& leg = legs_[i];
        const Leg& next = legs_[(i + 1) % legs_.size()];
        leg.begin = along;
        leg.heading = heading;
        leg.exit = next.entry;
        // The next heading is still a raw angle, so wrapping removes its jump: a right bend from 3
        // to -3 sweeps 0.28, and the heading runs on to 3.28.
        leg.sweep = wrap(leg.bend.hand * (next.heading - heading), kTurn);
        along = leg.arcEnd();
        heading += leg.bend.hand * leg.sweep;
    }
}

int CentreLine::infieldSide() const {
    double turned = 0;
    for (const Leg& leg : legs_) turned += leg.bend.hand * leg.sweep;
    return turned > 0 ? 1 : -1;
}

Station CentreLine::at(double along) const {
    along = wrap(along, length());
    // The last leg that begins at or before the distance; the first begins at 0, so there is one.
    const Leg& leg = *std::prev(std::ranges::upper_bound(legs_, along, {}, &Leg::begin));
    if (along <= leg.arcBegin()) return {leg.from + leg.entry * (along - leg.begin), leg.entry};
    const Bend& bend = leg.bend;
    const Vec forward =
        Vec::facing(leg.heading + bend.hand * (along - leg.arcBegin()) / bend.radius);
    return {bend.centre - forward.right() * (bend.hand * bend.radius), forward};
}

std::vector<double> CentreLine::pace(double offset, double stride) const {
    std::vector<double> paces;
    double due = stride / 2;  // on the parallel, from the beginning of the piece being walked
    // The rest of a stride carries over: with a stride of 10, a straight of 23 is marked at 5 and
    // 15, and the next mark is due 2 into the arc.
    const auto walk = [&](double begin, double length, double parallelLength) {
        for (; due < parallelLength; due += stride)
            paces.push_back(begin + length * due / parallelLength);
        due -= parallelLength;
    };
    for (const Leg& leg : legs_) {
        walk(leg.begin, leg.straight, leg.straight);
        // On a right bend of radius 50, a parallel 10 to the right has radius 40, so a stride of
        // 10 covers 12.5 of the centre line. A parallel beyond the centre has no length here and
        // gets no marks.
        walk(leg.arcBegin(), leg.sweep * leg.bend.radius,
             leg.sweep * std::max(0.0, leg.bend.radius - leg.bend.hand * offset));
    }
    return paces;
}

CentreLine::Bearing CentreLine::locate(Vec point) const {
    Bearing nearest{.offset = std::numeric_limits<double>::max()};
    const Leg* arc = nullptr;  // its angle is dear, so only the winner's is worked out
    for (const Leg& leg : legs_) {
        const Vec fromStart = point - leg.from;
        const double along = fromStart.dot(leg.entry), offset = fromStart.dot(leg.entry.right());
        if (along >= 0 && along <= leg.straight && std::abs(offset) < std::abs(nearest.offset)) {
            nearest = {leg.begin + along, offset, leg.heading};
            // This straight is nearer than the arc found earlier.
            arc = nullptr;
        }
        const Vec spoke = point - leg.bend.centre;
        if (!facesArc(leg, spoke)) continue;
        if (const double gap = leg.bend.radius - spoke.length();
            std::abs(gap) < std::abs(nearest.offset)) {
            nearest.offset = gap;
            arc = &leg;
        }
    }
    return arc ? bearingOnArc(*arc, point) : nearest;
}

double CentreLine::ahead(double from, double to) const {
    // On a lap of 1000, from 950 to 20 is 70, not -930.
    return wrap(to - from + length() / 2, length()) - length() / 2;
}

}  // namespace bake::tracks
