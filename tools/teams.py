"""The game's teams, the one table every generator reads: the fourteen nations of the World Cup
in "Names" order and the eight franchises of the T20 league in "TeamName.plist" order.

  name       the team's name in the documents and on screen
  base       the base name of its pictures (flag or crest, kit, badge) and its "Flag"/"Dress"
  primary    the kit's, flag's and batsman's first colour (RRGGBB)
  secondary  their second colour
  batting, bowling, winning   "BattingPower", "BowlingPower", "WinningPercentage" (0 to 100)
"""
import collections

Team = collections.namedtuple("Team", "name base primary secondary batting bowling winning")

NATIONS = [
    Team("India", "india", "FF9933", "138808", 90, 86, 88),
    Team("Australia", "australia", "FFCD00", "00843D", 88, 89, 87),
    Team("England", "england", "FFFFFF", "CF142B", 86, 82, 82),
    Team("Pakistan", "pakistan", "01411C", "FFFFFF", 78, 84, 76),
    Team("South Africa", "southafrica", "007A4D", "FFB612", 82, 85, 80),
    Team("New Zealand", "newzealand", "000000", "FFFFFF", 80, 81, 79),
    Team("Sri Lanka", "srilanka", "0A2C6B", "FFBE29", 72, 70, 68),
    Team("West Indies", "westindies", "7B0041", "FFC72C", 74, 66, 64),
    Team("Bangladesh", "bangladesh", "006A4E", "F42A41", 64, 62, 58),
    Team("Afghanistan", "afghanistan", "0066B3", "D32011", 60, 72, 60),
    Team("Ireland", "ireland", "169B62", "FFFFFF", 50, 48, 42),
    Team("Zimbabwe", "zimbabwe", "FCE300", "319B42", 48, 50, 40),
    Team("Netherlands", "netherlands", "FF6F00", "21468B", 46, 47, 38),
    Team("Scotland", "scotland", "005EB8", "FFFFFF", 45, 44, 36),
]

FRANCHISES = [
    Team("Coral Cyclones", "coralcyclones", "FF6F61", "1B3A5C", 78, 72, 74),
    Team("Saffron Falcons", "saffronfalcons", "F4A300", "5B2C83", 84, 80, 82),
    Team("Granite Tigers", "granitetigers", "5E6B73", "F28C28", 70, 76, 72),
    Team("Monsoon Rhinos", "monsoonrhinos", "2E7D32", "B3E5FC", 62, 68, 63),
    Team("Ember Bulls", "emberbulls", "C62828", "212121", 66, 58, 60),
    Team("Lotus Kings", "lotuskings", "E91E63", "FFF176", 88, 82, 85),
    Team("Harbour Hawks", "harbourhawks", "0277BD", "ECEFF1", 48, 55, 50),
    Team("Jade Mavericks", "jademavericks", "00897B", "FFD54F", 55, 46, 52),
]
