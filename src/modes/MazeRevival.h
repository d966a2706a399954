#pragma once
// The revival of the maze's dead heroines with a revival potion.

class Data_User;
class MessageListener;

namespace maze_revival
{

/// Without a potion the potion trade opens; with one, the confirmation dialog priced at one
/// potion, whose yes sends the maze reset.
void Start(MessageListener& sender, const Data_User& user);

} // namespace maze_revival
