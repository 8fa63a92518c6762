// CareerAutoplay: the worldcup and t20 modes of the built-in player. Each takes a career from
// the main menu through every screen a person would: the team picker (a team chosen by the
// player's own random source), the fixture picker (the fixture that comes next), the toss,
// the match, the result, then the points table and the bracket in the World Cup or the main
// menu's resume in the T20 league, up to the trophy scene and its continue. A lost or tied
// fixture ends the run there. Besides the ball and result lines of the shared match steps it
// prints one career line per match, and one when the competition is won:
//
//   world cup league 2/6 (fixture 9): India beat Sri Lanka
//   world cup QF4: India beat England
//   world cup won by India
//   t20 fixture 3/7 (replay): Coral Cyclones beat Granite Tigers
//   t20 league won by Coral Cyclones
//   career stops: India lost to Pakistan in world cup league 4/6 (fixture 21)
#pragma once

class Autoplayer;

class CareerAutoplay {
public:
    static void installWorldCup(Autoplayer& a);
    static void installT20(Autoplayer& a);
};
