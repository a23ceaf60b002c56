// Placeholder unit for a library whose folder holds no units yet.
