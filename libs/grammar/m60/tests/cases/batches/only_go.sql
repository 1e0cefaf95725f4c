go
go

go
