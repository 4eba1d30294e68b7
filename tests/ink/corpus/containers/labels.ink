-> meet
=== meet ===
- (top) A corridor. {top} time(s).
* (left) [Go left] Left.
* (right) [Go right] Right.
- (join) Joined. left={left} right={right} join={join} top={top}
{meet.left: You went left.|You did not go left.}
{meet.top < 2: -> top}
Outside: {meet.join} {meet} {meet.right}
-> END
