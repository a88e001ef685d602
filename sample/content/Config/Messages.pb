
è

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
table (2.brasca.StandingRtable