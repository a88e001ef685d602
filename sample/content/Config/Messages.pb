
•

club.protobrasca"#
ClubRequest
token (	Rtoken"N
Standing
club (	Rclub
played (Rplayed
points (Rpoints"]
	ClubReply
name (	Rname
coins (Rcoins&
table (2.brasca.StandingRtable"
SquadRequest"`
Player
id (Rid
name (	Rname
position (	Rposition
rating (Rrating"6

SquadReply(
players (2.brasca.PlayerRplayers"W
ChatSay
text (	Rtext
voice (	Rvoice"
milliseconds (Rmilliseconds"ˆ
ChatLine
sender (	Rsender
text (	Rtext
notice (Rnotice
voice (	Rvoice"
milliseconds (Rmilliseconds"

ChatJoin"
RewardRequest";
RewardReply
amount (Ramount
coins (Rcoins"
Notice
text (	Rtext"%
TicketRequest
count (Rcount